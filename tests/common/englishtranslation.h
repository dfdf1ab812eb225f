#ifndef ENGLISHTRANSLATION_H
#define ENGLISHTRANSLATION_H

// The English translation the build compiles beside the tests
// (bin/stratel_en_US.qm), installed for the helper's lifetime. A suite that
// reads it depends on the stratel_translations target.

#include <QtCore/QCoreApplication>
#include <QtCore/QTranslator>

namespace apptest {

class EnglishTranslation
{
public:
    // Where the build puts it.
    static QString filePath() { return QCoreApplication::applicationDirPath() + QStringLiteral("/stratel_en_US.qm"); }

    EnglishTranslation()
    {
        m_loaded = m_translator.load(filePath());
        if (m_loaded)
            QCoreApplication::installTranslator(&m_translator);
    }
    ~EnglishTranslation() { QCoreApplication::removeTranslator(&m_translator); }
    EnglishTranslation(const EnglishTranslation &) = delete;
    EnglishTranslation &operator=(const EnglishTranslation &) = delete;

    // Whether the file was found and installed.
    bool loaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};

} // namespace apptest

#endif // ENGLISHTRANSLATION_H
