// Anchor of the translation library; the catalogs themselves are resources under :/i18n.
#include <QFile>
#include <QString>

bool SorvexCatalogAvailable(const QString &name)
{
    return QFile::exists(QStringLiteral(":/i18n/") + name);
}
