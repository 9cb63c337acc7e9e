#include "platform/dialogs.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QString>

namespace platform {

using shell::Answer;
using shell::Buttons;
using shell::Dialogs;
using shell::Icon;

namespace {

QMessageBox::Icon BoxIcon(Icon icon) {
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons BoxButtons(Buttons buttons) {
    switch (buttons) {
    case Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Buttons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

Answer Dismissed(Buttons buttons) {
    switch (buttons) {
    case Buttons::OkCancel:
        return Answer::Cancel;
    case Buttons::YesNo:
        return Answer::No;
    case Buttons::Ok:
        break;
    }
    return Answer::Ok;
}

// The texts carry line breaks as CR LF or LF CR pairs; a Qt label wants one LF.
QString DisplayText(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

}  // namespace

void LeaveRoomForTitle(QMessageBox& box) {
    QFont title = box.font();
    title.setBold(true);
    const int wanted = QFontMetrics(title).horizontalAdvance(box.windowTitle()) + TitleBarAllowance;
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

namespace {

class QtMessageDialogs : public Dialogs {
public:
    void Beep() override { QApplication::beep(); }

    Answer MessageBox(const std::string& text, const std::string& caption, Icon icon,
                      Buttons buttons) override {
        const QString title = caption.empty() ? QGuiApplication::applicationDisplayName()
                                              : QString::fromStdString(caption);
        QMessageBox box(BoxIcon(icon), title, DisplayText(text), BoxButtons(buttons));
        box.setTextFormat(Qt::PlainText);
        LeaveRoomForTitle(box);
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
        switch (box.standardButton(box.clickedButton())) {
        case QMessageBox::Ok:
            return Answer::Ok;
        case QMessageBox::Cancel:
            return Answer::Cancel;
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        default:
            return Dismissed(buttons);
        }
    }
};

}  // namespace

Dialogs& QtDialogs() {
    static QtMessageDialogs dialogs;
    return dialogs;
}

}  // namespace platform
