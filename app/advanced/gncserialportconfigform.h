#ifndef GNCSERIALPORTCONFIGFORM_H
#define GNCSERIALPORTCONFIGFORM_H

#include "ovparampage.h"

#include <functional>

namespace Ui {
class GNCSerialPortConfigForm;
}

// The flight controller's own serial ports COM2..COM8 in the advanced
// configuration: per port a receive function, a send function, the baud
// rate and, on some ports, the line standard and inverted line levels. Each
// port is one 13-byte record moved by a command pair of its own (read 0xDF
// [port], write 0xDE [record]); the record names its port in byte 0. The
// board's hardware family decides which ports exist, in which order they are
// moved (the port chain, also the batch items) and several label texts.
//
// One press of Download or Upload walks the chain, one port at a time, each
// request waiting 1000 ms; a port that does not answer, or whose write is
// refused, ends the walk with a message. An upload sends only the ports read
// from the controller or a file. In a batch every port is an item of its own.
//
// In the files the ports form one block "GNCSerialPortConfig" whose members
// carry the port in their names ("ComIndex1" in XML, "1ComIndex" in JSON for
// COM2); a port never read is not written. Importing them is off unless the
// process state allows it (importSerialParam).
class GNCSerialPortConfigForm : public OvParamPage
{
    Q_OBJECT
public:
    // One block: a record per port number 1..8 (record = port - 1; there is
    // no COM1, record 0 stays unused).
    enum Block : int { Ports = 0 };
    enum Field : int {
        ComIndex, ReceiveFeature, SendFeature, SendCode, SendMark, BaudRate, PortType,
        InvLevel, InvRx, InvTx
    };

    GNCSerialPortConfigForm(QWidget *parent, MsgLooper *looper);
    ~GNCSerialPortConfigForm() override;

    void setProtocol(OVFcsProtocolBase *protocol) override;
    // The board's family: rows, port chain, batch items and label texts.
    void refreshDeviceInfo() override;
    void retranslate() override;
    // The ports of the board's chain (record = port - 1), in its order.
    QVector<int> recordsMoved(int block) const override;

    bool importFromXml(const QDomElement &parent) override;
    bool importFromJson(const QJsonObject &root) override;
    // What is read is always taken: `apply` is not consulted.
    bool importFromXmlReport(const QDomElement &parent, bool apply) override;
    bool importFromJsonReport(const QJsonObject &root, bool apply) override;

    // The ports of a hardware family in the order they are moved.
    static QVector<int> portChain(int family);
    // The fields a file holds of a port on a board of that family (empty:
    // the port is not in the files).
    static QStringList fileFields(int port, int family);
    // A field's name in the files: "ComIndex1" (XML), "1ComIndex" (JSON).
    static QString fileName(const QString &key, int port, bool json);

    // The page's table (its reply parsers use the page's protocol object).
    static QVector<OvParamBlock> blockTable(const GNCSerialPortConfigForm *page);
    static QVector<OvText> textTable();
    // Label texts that depend on the hardware family.
    static QVector<OvText> familyTexts(int family);

protected:
    // A record is its port's only when it names that port.
    bool acceptRecord(int block, int record, const QByteArray &bytes) const override;

private slots:
    void on_btn_InfoDownload_clicked();
    void on_btn_InfoUpload_clicked();
    void on_cmb_Com2TxFunValue_activated(int index);
    void on_cmb_Com3TxFunValue_activated(int index);
    void on_cmb_Com4TxFunValue_activated(int index);
    void on_cmb_Com5TxFunValue_activated(int index);
    void on_cmb_Com6TxFunValue_activated(int index);
    void on_cmb_Com7TxFunValue_activated(int index);
    void on_cmb_Com8TxFunValue_activated(int index);

private:
    void applyFamily();
    void setPortRowVisible(int port, bool visible);
    // A send function picked by the operator carries the station's mark
    // (bit 7) unless the byte already is that bare code.
    void markSendPick(int port, int index);
    // Reads the file's ports, each found by `locate` (its record), into the
    // records; a line of the report for each port not taken.
    bool importPorts(const std::function<FileRecord(int record)> &locate);

    Ui::GNCSerialPortConfigForm *ui;
};

#endif // GNCSERIALPORTCONFIGFORM_H
