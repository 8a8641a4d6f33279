#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Live to the end of the program, like the texts they translate.
QTranslator& ProgramTranslator()
{
    static QTranslator translator;
    return translator;
}

QTranslator& QtTranslator()
{
    static QTranslator translator;
    return translator;
}

bool Install(QTranslator& translator, const QString& name, const QString& folder)
{
    return translator.load(name, folder) && QCoreApplication::installTranslator(&translator);
}

TLanguage& Current()
{
    static TLanguage language = TLanguage::Russian;
    return language;
}

}  // namespace

bool UseLanguage(TLanguage language)
{
    QCoreApplication::removeTranslator(&ProgramTranslator());
    QCoreApplication::removeTranslator(&QtTranslator());
    Current() = language;
    if (language == TLanguage::English) {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Qt's own texts are English already.
        return Install(ProgramTranslator(), QStringLiteral("zorvin_en"), QStringLiteral(":/translations"));
    }
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    return Install(QtTranslator(), QStringLiteral("qtbase_ru"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

TLanguage CurrentLanguage()
{
    return Current();
}
