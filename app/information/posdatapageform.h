#ifndef POSDATAPAGEFORM_H
#define POSDATAPAGEFORM_H

#include "ovparampage.h"

namespace Ui {
class POSDataPageForm;
}

// The controller's aerial-photo point recorder: take a photo (0xBD) and
// clear every stored point (0xBA, after a question) are actions; the
// recorder's state (0xBE: capacity, points stored) and one stored point
// (0xBF [index u16]: attitude, location, time, counter) are read-only
// commands. A status in place of a point fails the read: the shown point is
// cleared and a box gives the controller's status, never a zeroed point.
class POSDataPageForm : public OvParamPage
{
    Q_OBJECT
public:
    enum Block : int { State = 0, Point = 1 };
    enum Action : int { Photo = 0, Clear = 1 };

    POSDataPageForm(QWidget *parent, MsgLooper *looper);
    ~POSDataPageForm() override;

    QVector<OvParamBlock> blockTable();
    static QVector<OvParamAction> actionTable();
    static QVector<OvText> textTable();

    // The texts of a stored point (29 bytes): attitude, counter, location
    // and time as the page shows them.
    struct PointTexts
    {
        int index = 0;
        QString attitude, counter, location, time;
    };
    static PointTexts pointTexts(const QByteArray &point);

    void retranslate() override;
    bool exportToXml(QDomElement &parent, QDomDocument &doc) override;
    bool exportToJson(QJsonObject &root) override;

private slots:
    void on_btn_AirPhotoAction_clicked();
    void on_btn_LoadAirPhotoRecordState_clicked();
    void on_btn_LoadAirPhotoPoint_clicked();
    void on_btn_ClearAirPhotoPoint_clicked();
    void onAirPhotoIndexValueChanged(int index);

protected:
    void recordShown(int block, int record) override;

private:
    void pointRefused(int status);

    Ui::POSDataPageForm *ui;
    int pointIndex = 1;
};

#endif // POSDATAPAGEFORM_H
