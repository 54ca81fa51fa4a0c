/*
 * Runs a semicolon-separated script of steps against the running program's widgets, one step per
 * single-shot timer. A step may begin with a delay in milliseconds and a colon. The rest is
 * "dialogs" to list the open dialogs, "grab=FILE" to save screenshots, or the name of an action or
 * button to trigger or click. The constructor splits the script and schedules the first step. Each
 * timer callback advances FNext and schedules the following step before it runs its own. Progress
 * and failures are reported on stderr.
 */
#include "uiscript.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

// The first object of that name below any top-level widget (parent/name: below an object
// called parent).
template <class T> T *FindNamed(const QString &path)
{
    // Without a slash the parent name stays empty and the whole path is the name; for "a/b/c" the
    // parent is "a" and the name is "c".
    const QString parentName = path.contains(QLatin1Char('/')) ? path.section(QLatin1Char('/'), 0, 0) : QString();
    const QString name = path.section(QLatin1Char('/'), -1);
    const auto tops = QApplication::topLevelWidgets();
    for (QWidget *top : tops) {
        QList<QObject *> roots;
        // With a parent name, the roots are the top-level widget itself when it carries that name,
        // plus every descendant of that name.
        if (parentName.isEmpty() || top->objectName() == parentName)
            roots << top;
        if (!parentName.isEmpty())
            roots += top->findChildren<QObject *>(parentName);
        for (QObject *root : roots) {
            // findChild looks only below the root, so the root itself can match only when no
            // parent was given.
            if (parentName.isEmpty() && root->objectName() == name)
                if (T *hit = qobject_cast<T *>(root))
                    return hit;
            if (T *hit = root->findChild<T *>(name))
                return hit;
        }
    }
    return nullptr;
}

void Say(const QString &text)
{
    std::fprintf(stderr, "sorvex: %s\n", qPrintable(text));
    std::fflush(stderr);
}

} // namespace

TUiScript::TUiScript(const QString &script, QWidget *mainWindow, QObject *parent)
    : QObject(parent), FMainWindow(mainWindow)
{
    for (const QString &step : script.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        FSteps << step.trimmed();
    scheduleNext();
}

void TUiScript::scheduleNext()
{
    if (FNext >= FSteps.size())
        return;
    const QString step = FSteps.at(FNext);
    bool ok = false;
    // "500:save" waits 500 ms; for a step with no leading number, such as "dialogs", ok is false,
    // the step runs at once and keeps its full text; a negative delay becomes 0.
    const int delay = step.section(QLatin1Char(':'), 0, 0).toInt(&ok);
    // the step runs from its own timer event: a dialog it opens runs its event loop there, and
    // the following steps go on inside that loop
    QTimer::singleShot(ok ? qMax(0, delay) : 0, this, [this, step, ok] {
        // FNext moves on before scheduleNext reads it, so the next timer picks the following step.
        const int n = ++FNext;
        const QString what = ok ? step.section(QLatin1Char(':'), 1) : step;
        Say(QStringLiteral("ui step %1: %2").arg(QString::number(n), what));
        // This must come before runStep, because runStep may not return until a modal dialog it
        // opened is closed.
        scheduleNext();
        runStep(what);
    });
}

void TUiScript::runStep(const QString &step)
{
    if (step == QLatin1String("dialogs")) {
        QStringList open;
        const auto tops = QApplication::topLevelWidgets();
        for (QWidget *w : tops)
            if (qobject_cast<QDialog *>(w) && w->isVisible())
                open << QString::fromLatin1(w->metaObject()->className());
        // Sorted so that the listed order does not depend on the order of the top-level widgets.
        open.sort();
        Say(QStringLiteral("open dialogs: %1").arg(open.join(QStringLiteral(", "))));
        return;
    }
    if (step.startsWith(QLatin1String("grab="))) {
        const QString file = step.mid(5);
        // A failed or impossible main-window grab is only reported; the other windows are still
        // saved.
        if (!FMainWindow || !FMainWindow->grab().save(file, "PNG"))
            Say(QStringLiteral("cannot save %1").arg(file));
        // windows of their own (system messages, dialogs) beside it, named after their object
        QString stem = file;
        if (stem.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
            stem.chop(4);
        const auto tops = QApplication::topLevelWidgets();
        for (QWidget *w : tops) {
            const Qt::WindowType type = w->windowType();
            if (w == FMainWindow || !w->isVisible() || (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool))
                continue;
            const QString name =
                w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
            // For "shot.png" and a dialog named "about", this gives "shot-about.png".
            const QString other = stem + QLatin1Char('-') + name + QStringLiteral(".png");
            if (!w->grab().save(other, "PNG"))
                Say(QStringLiteral("cannot save %1").arg(other));
        }
        return;
    }
    // Actions are tried before buttons, so a name that both carry triggers the action.
    if (QAction *a = FindNamed<QAction>(step)) {
        a->trigger();
        return;
    }
    if (QAbstractButton *b = FindNamed<QAbstractButton>(step)) {
        b->click();
        return;
    }
    Say(QStringLiteral("no action or button %1").arg(step));
}
