// Steps the program runs by itself after the start, for tests and screenshots of the real
// program (there is no other way to reach its menus from outside under the offscreen platform):
//
//   SORVEX_UI_SCRIPT="1500:actProgramSettings;800:fSysMeld/btnSave;800:dialogs;500:grab=/tmp/a.png"
//
// Each step waits its milliseconds after the previous one, then
//   name or parent/name   triggers the action or clicks the button of that object name
//                         (parent/name: a child of the object called parent);
//   dialogs               writes the classes of the open dialogs to standard error;
//   grab=file             saves a picture of the main window (with its child windows) as PNG,
//                         and one of every other open window as file-<object name>.png.
// Every step is reported on standard error as "sorvex: ui step <n>: <step>".
#pragma once

#include <QObject>
#include <QStringList>

class QWidget;

class TUiScript : public QObject
{
public:
    // script: the steps as above; mainWindow: what grab pictures.
    TUiScript(const QString &script, QWidget *mainWindow, QObject *parent = nullptr);

private:
    void scheduleNext();
    void runStep(const QString &step);

    QStringList FSteps;
    int FNext = 0;
    QWidget *FMainWindow;
};
