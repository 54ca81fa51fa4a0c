// The error line of an editor frame: an error icon and a red bold text; hidden while there is
// nothing to say.
#pragma once

#include <QWidget>

class QLabel;

class TErrorFrame : public QWidget
{
    Q_OBJECT
public:
    explicit TErrorFrame(QWidget *parent = nullptr);

    void showMsg(const QString &text);
    void hideMsg();
    QString text() const;

    QLabel *Label1 = nullptr;
    QLabel *Icon = nullptr;
};
