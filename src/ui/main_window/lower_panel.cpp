#include "ui/main_window/lower_panel.h"
#include "core/drawing/geometry.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QToolButton>
#include <algorithm>

#include "core/elements/elements.h"
#include "platform/artwork.h"
#include "platform/qt_canvas.h"
#include "ui/main_window/controls.h"
#include "ui/main_window/rainbow_icon.h"
#include "ui/language.h"
#include "ui/texts.h"

namespace shell {
namespace {

bool IsCondensed(const QFont& face) { return face.family() == platform::CondensedWindowFont().family(); }


constexpr QRect PanelGeometry(0, drawing::BandBottom, drawing::BandWidth, 200);
constexpr int ScrollRepeatDelayMs = 400;
constexpr int ScrollRepeatIntervalMs = 100;

constexpr int NameListRows = 10;

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

int LongestName(const QComboBox& names, const QFont& font) {
    const QFontMetrics metrics(font);
    int longest = 0;
    for (int i = 0; i < names.count(); ++i) longest = std::max(longest, metrics.horizontalAdvance(names.itemText(i)));
    return longest;
}

// Fusion shows a combo box's list as a popup menu as tall as the screen allows,
// whatever setMaxVisibleItems says; a plain scrolling list keeps to it.
class PlainListStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

}  // namespace

LowerPanel::LowerPanel(QWidget* window) : QFrame(window) {
    using platform::Glyph;
    setGeometry(PanelGeometry);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    setMouseTracking(true);
    installEventFilter(this);

    createStageControls();

    scrollLeftButton_ = PictureButton(this, Glyph::ScrollLeft, {184, 8, 25, 57});
    scaleTypeButton_ = TextButton(this, {208, 8, 121, 33});
    unitsButton_ = TextButton(this, {208, 40, 121, 25});
    startButton_ = PictureButton(this, Glyph::Start, {208, 8, 121, 57});
    startButton_->setAutoFillBackground(true);
    scrollRightButton_ = PictureButton(this, Glyph::ScrollRight, {328, 8, 25, 57});
    for (QToolButton* scroll : {scrollLeftButton_, scrollRightButton_}) {
        scroll->setAutoRepeat(true);
        scroll->setAutoRepeatDelay(ScrollRepeatDelayMs);
        scroll->setAutoRepeatInterval(ScrollRepeatIntervalMs);
    }

    createElementControls();
    createDescriptionControls();
}

void LowerPanel::createStageControls() {
    stagesBox_ = new QGroupBox(this);
    stagesBox_->setGeometry(8, 8, 169, 185);
    constexpr int widths[StageCount] = {113, 101, 145, 145, 145};
    for (int i = 0; i < StageCount; ++i) {
        auto* box = new QCheckBox(stagesBox_);
        box->setGeometry(16, 32 + 28 * i, widths[i], 17);
        stageBoxes_[static_cast<std::size_t>(i)] = box;
    }
    stageBoxes_[0]->setChecked(true);
}

void LowerPanel::createElementControls() {
    elementBox_ = new QGroupBox(this);
    elementBox_->setGeometry(184, 72, 169, 121);
    elementBox_->setMouseTracking(true);
    elementBox_->installEventFilter(this);
    nameLabel_ = PlainLabel(elementBox_, {16, 24, 36, 13});
    nameBox_ = new QComboBox(elementBox_);
    nameBox_->setGeometry(64, 24, 89, 21);
    nameBox_->setMaxVisibleItems(NameListRows);
    auto* plainList = new PlainListStyle;
    plainList->setParent(nameBox_);
    nameBox_->setStyle(plainList);
    connect(nameBox_, &QComboBox::currentIndexChanged, this, &LowerPanel::fitCurrentName);
    symbolLabel_ = PlainLabel(elementBox_, {16, 56, 37, 13});
    symbolBox_ = new QComboBox(elementBox_);
    symbolBox_->setGeometry(80, 56, 73, 21);
    for (std::string_view symbol : elements::Symbols) symbolBox_->addItem(FromView(symbol));
    atomicNumberLabel_ = PlainLabel(elementBox_, {16, 88, 80, 13});
    atomicNumberEdit_ = new QLineEdit(QStringLiteral("1"), elementBox_);
    // Screen readers find each field's label through its buddy.
    nameLabel_->setBuddy(nameBox_);
    symbolLabel_->setBuddy(symbolBox_);
    atomicNumberLabel_->setBuddy(atomicNumberEdit_);
    atomicNumberEdit_->setGeometry(104, 88, 25, 21);
    atomicNumberEdit_->setMaxLength(2);
    atomicNumberUp_ = new QToolButton(elementBox_);
    atomicNumberUp_->setArrowType(Qt::UpArrow);
    atomicNumberUp_->setGeometry(129, 88, 15, 10);
    atomicNumberDown_ = new QToolButton(elementBox_);
    atomicNumberDown_->setArrowType(Qt::DownArrow);
    atomicNumberDown_->setGeometry(129, 98, 15, 11);
    // Up and Down step the field as its arrow buttons do.
    atomicNumberEdit_->installEventFilter(this);
    for (QToolButton* arrow : {atomicNumberUp_, atomicNumberDown_}) {
        arrow->setAutoRepeat(true);
        arrow->setFocusPolicy(Qt::NoFocus);
    }
}

void LowerPanel::createDescriptionControls() {
    descriptionBox_ = new QGroupBox(this);
    descriptionBox_->setGeometry(360, 8, 265, 137);
    descriptionLabel_ = PlainLabel(descriptionBox_, {8, 16, 250, 110});
    descriptionLabel_->setWordWrap(true);
    descriptionLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    descriptionLabel_->setMouseTracking(true);
    descriptionLabel_->installEventFilter(this);

    englishButton_ = TextButton(this, {360, 152, 25, 17});
    englishButton_->setText(QStringLiteral("EN"));
    polishButton_ = TextButton(this, {360, 176, 25, 17});
    polishButton_->setText(QStringLiteral("PL"));
    polishButton_->setEnabled(false);
    pictureFrame_ = new QFrame(this);
    pictureFrame_->setGeometry(392, 149, 233, 41);
    pictureFrame_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    panelPicture_ = PlainLabel(this, {393, 150, 193, 40});
    panelPicture_->setPixmap(platform::PanelPicture());
    panelPicture_->setMouseTracking(true);
    panelPicture_->installEventFilter(this);
    rainbowIcon_ = new RainbowIcon(platform::RainbowFrames(), this);
    rainbowIcon_->setGeometry(584, 150, 39, 39);
}

void LowerPanel::retranslate() {
    stagesBox_->setTitle(tr("Line type selection"));
    for (int i = 0; i < StageCount; ++i) stageBoxes_[static_cast<std::size_t>(i)]->setText(StageName(i));
    fitStages(false);

    // The picture's word, and the same as the button's text: a screen reader names the button by it.
    startButton_->setIcon(platform::GlyphPixmap(platform::Glyph::Start, StartCaption()));
    startButton_->setText(StartCaption());

    elementBox_->setTitle(tr("Element selection"));
    nameLabel_->setText(tr("Name:"));
    atomicNumberLabel_->setText(tr("Atomic number:"));
    symbolLabel_->setText(tr("Symbol:"));
    // The field is no list: it has no item to read, only its label's name.
    atomicNumberEdit_->setAccessibleName(tr("Atomic number"));

    descriptionBox_->setTitle(tr("Spectral line description"));
    descriptionLabel_->clear();
    // The text starts below the group's frame line, the label where it stands.
    descriptionLabel_->setContentsMargins(
        0, std::max(0, descriptionBox_->contentsRect().top() - descriptionLabel_->y()), 0, 0);
    // The hints set after this give a tooltip back to the buttons that switch away.
    for (QToolButton* button : {englishButton_, polishButton_}) button->setToolTip(QString());
}

// The element group's face fits its labels and, unless the condensed face is
// needed for them, the names; the list is as wide as its longest name.
void LowerPanel::fitStages(bool condensed) {
    const int stageLimit = stagesBox_->width() - 2;
    FitGroup(stagesBox_,
             {{stageBoxes_[0], stageLimit}, {stageBoxes_[1], stageLimit}, {stageBoxes_[2], stageLimit},
              {stageBoxes_[3], stageLimit}, {stageBoxes_[4], stageLimit}},
             condensed);
}

void LowerPanel::fitNameList() {
    const std::initializer_list<Caption> labels{
        {nameLabel_, nameBox_->x()}, {symbolLabel_, symbolBox_->x()}, {atomicNumberLabel_, atomicNumberEdit_->x()}};
    const bool stagesCondensed = IsCondensed(stageBoxes_[0]->font());
    nameFace_ = FitGroup(elementBox_, labels,
                         stagesCondensed || LongestName(*nameBox_, platform::WindowFont()) > nameRoom());
    // Side by side, the two groups take one face: the condensed one if either needs it.
    if (IsCondensed(nameFace_) && !stagesCondensed) fitStages(true);
    // The list keeps the group's face whatever the closed box squeezes.
    QAbstractItemView* list = nameBox_->view();
    list->setFont(nameFace_);
    const int itemMargins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    list->setMinimumWidth(LongestName(*nameBox_, nameFace_) + itemMargins +
                          2 * list->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) +
                          style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list->verticalScrollBar()));
    fitCurrentName();
}

std::vector<QWidget*> LowerPanel::tabStops() const {
    std::vector<QWidget*> stops{nameBox_, symbolBox_, atomicNumberEdit_};
    stops.insert(stops.end(), stageBoxes_.begin(), stageBoxes_.end());
    stops.insert(stops.end(), {startButton_, scrollLeftButton_, scaleTypeButton_, unitsButton_, scrollRightButton_,
                               englishButton_, polishButton_, rainbowIcon_});
    return stops;
}

// Each hint is "tooltip|status line". Only a button that switches away from
// the language in force has a hint.
std::vector<std::pair<QWidget*, StatusLine::Hint>> LowerPanel::hints() {
    std::vector<std::pair<QWidget*, StatusLine::Hint>> hints{
        //: The panels' own hint: no tooltip, and a blank status line.
        {this, QT_TRANSLATE_NOOP("Hint", "| ")},
        {scrollLeftButton_, QT_TRANSLATE_NOOP("Hint", "Left|Move left on the spectrum")},
        //: No bar: the tooltip and the status line say the same.
        {scaleTypeButton_, QT_TRANSLATE_NOOP("Hint", "Click to change scale type")},
        {unitsButton_, QT_TRANSLATE_NOOP("Hint", "Click to change scale units")},
        {startButton_, QT_TRANSLATE_NOOP("Hint", "Draw the spectrum of the chosen element")},
        {scrollRightButton_, QT_TRANSLATE_NOOP("Hint", "Right|Move right on the spectrum")},
        //: No tooltip: the icon's hint is only in the status line.
        {rainbowIcon_, QT_TRANSLATE_NOOP("Hint", "|Click to draw a rainbow (white light spectrum)")},
    };
    const Language language = InterfaceLanguage();
    if (language != Language::English)
        //: Said in English and in Polish, whatever the language in force.
        hints.emplace_back(englishButton_, QT_TRANSLATE_NOOP("Hint", "Switch to English / Przełącz na angielski|Przełącz język programu na angielski"));
    if (language != Language::Polish)
        //: Said in Polish (without its accents, as the button always had it) and in English.
        hints.emplace_back(polishButton_, QT_TRANSLATE_NOOP("Hint", "Przelacz na polski / Switch to Polish|Switch program interface language to Polish"));
    return hints;
}

int LowerPanel::nameRoom() const {
    QStyleOptionComboBox option;
    option.initFrom(nameBox_);
    option.rect = nameBox_->rect();
    return nameBox_->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, nameBox_).width();
}

// A name too long for the closed box in the group's face takes a smaller size
// of the condensed face, only as much smaller as it needs.
void LowerPanel::fitCurrentName() {
    const QString name = nameBox_->currentText();
    const auto fits = [&](const QFont& font) { return QFontMetrics(font).horizontalAdvance(name) <= nameRoom(); };
    nameBox_->setFont(fits(nameFace_) ? nameFace_ : FirstFittingFace(fits, true));
}

void LowerPanel::fillNameBox(const QStringList& names, int currentIndex) {
    nameBox_->clear();
    nameBox_->addItems(names);
    nameBox_->setCurrentIndex(currentIndex);
    fitNameList();
}

std::array<bool, LowerPanel::StageCount> LowerPanel::tickedStages() const {
    std::array<bool, StageCount> ticked{};
    for (std::size_t i = 0; i < ticked.size(); ++i) ticked[i] = stageBoxes_[i]->isChecked();
    return ticked;
}

bool LowerPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == atomicNumberEdit_) {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Up && key != Qt::Key_Down) return false;
        (key == Qt::Key_Up ? atomicNumberUp_ : atomicNumberDown_)->click();
        return true;
    }
    // Over the control itself, not over a child whose move bubbled up.
    if (event->type() == QEvent::MouseMove) {
        auto* widget = static_cast<QWidget*>(watched);
        if (rainbowIcon_ && !widget->childAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
            rainbowIcon_->setActive(false);
    }
    return false;
}

}  // namespace shell
