#include "ui/dialogs/about_box.h"

#include <algorithm>

#include <QCloseEvent>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "platform/artwork.h"
#include "platform/jpeg_image.h"
#include "platform/qt_canvas.h"
#include "ui/texts.h"

namespace shell {

namespace {

constexpr int ClientWidth = 320;
constexpr int ClientHeight = 200;
constexpr int TextShadowOffset = 1;
constexpr int LinkShadowOffset = 2;
constexpr int BuildLabelRightEdge = 300;
constexpr int LinkDesignWidth = 95;
const QColor BackgroundGrey(0xC0, 0xC0, 0xC0);
const QColor TextYellow(0xFF, 0xFF, 0x00);
const QColor LinkAqua(0x00, 0xFF, 0xFF);
const QColor BuildRed(0xFF, 0x00, 0x00);

void SetTextColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

}  // namespace

ShadowLabel::ShadowLabel(int shadowOffset, QWidget* parent) : QLabel(parent), shadowOffset_(shadowOffset) {
    // The condensed face lets the texts fit the design-time boxes, which were
    // sized for a narrower font; antialiased, as every other text of the program.
    setFont(platform::CondensedWindowFont());
    setWordWrap(true);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

void ShadowLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    const int flags = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    // The text keeps the whole box; a shadow past its edge is clipped, as the design allows.
    const QRect area = contentsRect();
    painter.setPen(Qt::black);
    painter.drawText(area.translated(shadowOffset_, shadowOffset_), flags, text());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(area, flags, text());
}

MailLinkLabel::MailLinkLabel(QWidget* parent) : ShadowLabel(LinkShadowOffset, parent) {
    setWordWrap(false);
    setCursor(Qt::PointingHandCursor);
    QFont linkFont = font();
    linkFont.setUnderline(true);
    setFont(linkFont);
    SetTextColour(this, LinkAqua);
}

QUrl MailLinkLabel::link() const {
    return MailLink(text());
}

void MailLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        QDesktopServices::openUrl(link());
    ShadowLabel::mouseReleaseEvent(event);
}

AboutBox::AboutBox(QWidget* parent, const QString& address, bool designTexts)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), designTexts_(designTexts) {
    setFixedSize(ClientWidth, ClientHeight);
    setFont(platform::WindowFont());
    setModal(true);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, BackgroundGrey);
    setPalette(background);

    picture_ = new QLabel(this);
    picture_->setGeometry(0, 0, ClientWidth, ClientHeight);

    invitationLabel_ = new ShadowLabel(TextShadowOffset, this);
    invitationLabel_->setGeometry(88, 132, 161, 33);
    invitationLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTextColour(invitationLabel_, TextYellow);

    mailLink_ = new MailLinkLabel(this);
    mailLink_->setText(address);
    // The address is a build setting: widen the link past its design width rather than cut it.
    const int linkWidth = mailLink_->fontMetrics().horizontalAdvance(address) + LinkShadowOffset;
    mailLink_->setGeometry(88, 160, std::max(LinkDesignWidth, linkWidth), 13);
    // No address: neither the link nor the invitation to write to it.
    mailLink_->setHidden(address.isEmpty());
    invitationLabel_->setHidden(address.isEmpty());

    buildLabel_ = new QLabel(this);
    buildLabel_->setAttribute(Qt::WA_TranslucentBackground);
    SetTextColour(buildLabel_, BuildRed);
    buildLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    buildLabel_->setText(BuildLabel);
    buildLabel_->adjustSize();
    buildLabel_->move(BuildLabelRightEdge - buildLabel_->width(), 82);

    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setGeometry(248, 144, 57, 33);
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    retranslate();
}

void AboutBox::retranslate() {
    // The text the box was designed with differs from the one a language switch sets
    // (in Polish two blanks after "Uwagi?" instead of three).
    invitationLabel_->setText(
        designTexts_ ? tr("Questions? Suggestions?       Send the author an e-mail:", "before the first language switch")
                     : tr("Questions? Suggestions?       Send the author an e-mail:"));
    setWindowTitle(tr("About the program..."));
}

void AboutBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        designTexts_ = false;
        retranslate();
    }
    QDialog::changeEvent(event);
}

// The picture is read at the first showing: most runs never open the box, and
// start-up need not decode it twice (the splash shows it too).
void AboutBox::showEvent(QShowEvent* event) {
    if (!pictureLoaded_) {
        pictureLoaded_ = true;
        // A missing or corrupt picture leaves the grey background; the texts still stand.
        QString pictureError;
        const QImage picture = platform::LoadJpeg(platform::SplashPicturePath(), &pictureError);
        if (!picture.isNull()) picture_->setPixmap(QPixmap::fromImage(picture));
    }
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

void AboutBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AboutBox::closeEvent(QCloseEvent* event) { event->ignore(); }

QString AuthorEmail() {
    return QStringLiteral(IRIDANE_AUTHOR_EMAIL);
}

QUrl MailLink(const QString& address) {
    return QUrl(QStringLiteral("mailto:") + address);
}

}  // namespace shell
