#pragma once

#include <QDialog>
#include <QLabel>
#include <QString>
#include <QUrl>

class QPushButton;

namespace shell {

// The build setting IRIDANE_AUTHOR_EMAIL.
QString AuthorEmail();

// A transparent word-wrapped label whose text carries a black shadow offset down
// and to the right, as the about box's texts are drawn over the picture.
class ShadowLabel : public QLabel {
    Q_OBJECT
public:
    ShadowLabel(int shadowOffset, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int shadowOffset_;
};

// The e-mail link: a shadowed, underlined aqua label that hands its mail link to
// the system's mail handler when clicked.
class MailLinkLabel : public ShadowLabel {
    Q_OBJECT
public:
    explicit MailLinkLabel(QWidget* parent = nullptr);
    QUrl link() const;  // what a click opens

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The about box, shown modally by the main window's about button.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    // address: the author's e-mail, none when empty; designTexts: no language
    // switch has happened in the run yet, so the texts are those it was designed with.
    explicit AboutBox(QWidget* parent = nullptr, const QString& address = AuthorEmail(), bool designTexts = true);

    QLabel* picture() const { return picture_; }
    QLabel* invitationLabel() const { return invitationLabel_; }
    MailLinkLabel* mailLink() const { return mailLink_; }
    QLabel* buildLabel() const { return buildLabel_; }
    QPushButton* okButton() const { return okButton_; }

protected:
    void showEvent(QShowEvent* event) override;
    // Without a title bar the box closes only through its OK button, so Esc is ignored.
    void keyPressEvent(QKeyEvent* event) override;
    // Nor by a window manager's close request (its close button, Alt+F4).
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QLabel* picture_;
    QLabel* invitationLabel_;
    MailLinkLabel* mailLink_;
    QLabel* buildLabel_;
    QPushButton* okButton_;
    bool pictureLoaded_ = false;
    bool designTexts_;  // until the first language switch
};

// "mailto:" followed by the address, as the link hands it to the system.
QUrl MailLink(const QString& address);

}  // namespace shell
