#ifndef SFMERRORCODELIST_H
#define SFMERRORCODELIST_H

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>

// Display texts of numeric error codes, read from a per-language text file
// ("<code> <text>" per line), and the list of codes currently active.
class SFMErrorCodeList
{
public:
    SFMErrorCodeList();
    virtual ~SFMErrorCodeList();

    // "<working directory>/sfmErroCode_<locale>.txt"
    QString fileName() const;
    // Reads the texts from path (the default file when empty); false when the
    // file cannot be opened, which leaves the texts as they were.
    bool load(QString path);
    // Stores the text of one line: the leading decimal code, then the text
    // after the first blank or tab.
    bool parseLine(const char *line, int len);

    QString text(int code) const;

    void addCode(int code);
    bool removeCode(int code);
    void clearCodes();
    // The texts of the active codes, separated by ";".
    QString joinedText() const;

private:
    QMap<int, QString> m_texts;
    QList<int> m_codes;
};

#endif // SFMERRORCODELIST_H
