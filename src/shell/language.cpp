#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
int g_language = -1;

QTranslator *Catalog(const QString &name)
{
    // owned by the application object, loaded once
    static QTranslator *en = nullptr;
    static QTranslator *de = nullptr;
    QTranslator *&slot = (name == QLatin1String("sorvex_en")) ? en : de;
    if (!slot) {
        slot = new QTranslator(QCoreApplication::instance());
        if (!slot->load(name, QStringLiteral(":/i18n"))) {
            delete slot;
            slot = nullptr;
        }
    }
    return slot;
}

// Qt's own texts (standard buttons, file dialogs) in German; they are English without a catalog.
// Taken from the Qt installation; where it has none, those texts stay English.
QTranslator *QtCatalogGerman()
{
    static QTranslator *qt = nullptr;
    static bool tried = false;
    if (!tried) {
        tried = true;
        qt = new QTranslator(QCoreApplication::instance());
        if (!qt->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
            && !qt->load(QStringLiteral("qtbase_de"),
                         QCoreApplication::applicationDirPath() + QStringLiteral("/translations"))) {
            delete qt;
            qt = nullptr;
        }
    }
    return qt;
}
} // namespace

void SwitchProgramLanguage(int lang)
{
    const int target = (lang == 1) ? 1 : 0;
    QLocale::setDefault(QLocale(ProgramLocaleName(target)));
    if (!QCoreApplication::instance()) {
        g_language = target;
        return;
    }
    QTranslator *en = Catalog(QStringLiteral("sorvex_en"));
    QTranslator *de = Catalog(QStringLiteral("sorvex_de"));
    // each catalog is installed at most once; a change posts QEvent::LanguageChange
    QTranslator *qtDe = QtCatalogGerman();
    static bool enInstalled = false;
    static bool deInstalled = false;
    static bool qtDeInstalled = false;
    auto place = [](QTranslator *t, bool &installed, bool want) {
        if (!t || installed == want)
            return;
        if (want)
            QCoreApplication::installTranslator(t);
        else
            QCoreApplication::removeTranslator(t);
        installed = want;
    };
    place(qtDe, qtDeInstalled, target == 0);
    place(de, deInstalled, target == 0);
    place(en, enInstalled, target == 1);
    g_language = target;
}

int CurrentProgramLanguage()
{
    return g_language < 0 ? 0 : g_language;
}
