#include "language.h"

#include <QCoreApplication>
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
    static bool enInstalled = false;
    static bool deInstalled = false;
    auto place = [](QTranslator *t, bool &installed, bool want) {
        if (!t || installed == want)
            return;
        if (want)
            QCoreApplication::installTranslator(t);
        else
            QCoreApplication::removeTranslator(t);
        installed = want;
    };
    place(de, deInstalled, target == 0);
    place(en, enInstalled, target == 1);
    g_language = target;
}

int CurrentProgramLanguage()
{
    return g_language < 0 ? 0 : g_language;
}
