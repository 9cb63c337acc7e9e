#include "ui/main_window/tool_bar.h"
#include "core/drawing/geometry.h"

#include <QButtonGroup>
#include <QLabel>
#include <QSlider>
#include <QToolButton>

#include "platform/artwork.h"
#include "ui/main_window/controls.h"

namespace shell {
namespace {

constexpr int ToolBarWidth = drawing::BandWidth;
constexpr int ToolBarHeight = 66;
const QColor ExposureNoteColour(147, 126, 115);

}  // namespace

ToolBar::ToolBar(QWidget* window) : QFrame(window) {
    using platform::Glyph;
    setGeometry(0, 0, ToolBarWidth, ToolBarHeight);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);

    visibleSpectrumButton_ = PictureButton(this, Glyph::VisibleSpectrum, {8, 8, 51, 51});
    fullSpectrumButton_ = PictureButton(this, Glyph::FullSpectrum, {64, 8, 51, 51});
    // Grouped before either is checked: a check is the first thing screen readers
    // are told of a button, and the group makes the two one choice to them.
    modeButtons_ = new QButtonGroup(this);
    modeButtons_->setExclusive(true);
    modeButtons_->addButton(visibleSpectrumButton_);
    modeButtons_->addButton(fullSpectrumButton_);
    visibleSpectrumButton_->setCheckable(true);
    fullSpectrumButton_->setCheckable(true);
    visibleSpectrumButton_->setChecked(true);
    colouringSwitch_ = PictureButton(this, Glyph::ColouringOn, {120, 8, 51, 51});
    colouringSwitch_->setCheckable(true);
    colouringSwitch_->setChecked(true);
    zoomInButton_ = PictureButton(this, Glyph::ZoomIn, {176, 8, 51, 51});
    zoomOutButton_ = PictureButton(this, Glyph::ZoomOut, {232, 8, 51, 51});

    titleImage_ = PlainLabel(this, {288, 8, 137, 25});
    titleImage_->setPixmap(platform::TitleArtwork());
    exposureNote_ = PlainLabel(this, {288, 32, 136, 26});
    exposureNote_->setWordWrap(true);
    exposureNote_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette notePalette = exposureNote_->palette();
    notePalette.setColor(QPalette::WindowText, ExposureNoteColour);
    exposureNote_->setPalette(notePalette);
    exposureSlider_ = new QSlider(Qt::Horizontal, this);
    exposureSlider_->setGeometry(284, 34, 145, 25);
    exposureSlider_->setRange(0, 100);
    exposureSlider_->setValue(50);
    exposureSlider_->setSingleStep(5);
    exposureSlider_->setTickInterval(5);
    exposureSlider_->setTickPosition(QSlider::TicksBelow);
    // A tab stop: the arrow keys step it by its line step.
    exposureSlider_->setFocusPolicy(Qt::StrongFocus);
    exposureSlider_->setAutoFillBackground(true);  // it covers the note once shown
    exposureSlider_->hide();

    optionsButton_ = PictureButton(this, Glyph::Options, {432, 8, 51, 51});
    aboutButton_ = PictureButton(this, Glyph::About, {488, 8, 51, 51});
    helpButton_ = PictureButton(this, Glyph::Help, {544, 8, 51, 51});
    exitButton_ = PictureButton(this, Glyph::Exit, {600, 8, 27, 51});
}

void ToolBar::retranslate() {
    exposureNote_->setText(tr("Exposure control available once the spectrum is drawn"));
    FitWrappedText(exposureNote_);
}

// Each hint is "tooltip|status line".
std::vector<QWidget*> ToolBar::tabStops() const {
    return {visibleSpectrumButton_, fullSpectrumButton_, colouringSwitch_, zoomInButton_, zoomOutButton_,
            exposureSlider_,        optionsButton_,      aboutButton_,     helpButton_,   exitButton_};
}

std::vector<std::pair<QWidget*, StatusLine::Hint>> ToolBar::hints() {
    return {
        //: The panels' own hint: no tooltip, and a blank status line.
        {this, QT_TRANSLATE_NOOP("Hint", "| ")},
        {visibleSpectrumButton_,
         QT_TRANSLATE_NOOP("Hint", "Visible spectrum|Show the visible spectrum of an element, making it the default mode")},
        {fullSpectrumButton_,
         QT_TRANSLATE_NOOP("Hint", "Full spectrum|Show the full spectrum of an element, making it the default mode")},
        {colouringSwitch_, QT_TRANSLATE_NOOP("Hint", "Spectrum colouring|Toggle spectrum colouring in the visible light range")},
        {zoomInButton_, QT_TRANSLATE_NOOP("Hint", "Zoom in|Zoom in 2x, or to the selected range")},
        {zoomOutButton_, QT_TRANSLATE_NOOP("Hint", "Zoom out|Zoom out 2x")},
        {exposureSlider_, QT_TRANSLATE_NOOP("Hint", "Exposure|Set the relative exposure of the spectrum, as of a film")},
        {optionsButton_, QT_TRANSLATE_NOOP("Hint", "Options|Program options")},
        {aboutButton_, QT_TRANSLATE_NOOP("Hint", "About...|Information about the program")},
        {helpButton_, QT_TRANSLATE_NOOP("Hint", "Help|Help")},
        {exitButton_, QT_TRANSLATE_NOOP("Hint", "Exit|Quit the program")},
    };
}

}  // namespace shell
