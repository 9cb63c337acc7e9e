#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <vector>

namespace platform {

// The program's own artwork, drawn at run time so that it stays crisp.
enum class Glyph {
    VisibleSpectrum,  // the visible-spectrum button
    FullSpectrum,     // the full-spectrum button
    ColouringOn,      // the colouring switch on
    ColouringOff,     // the colouring switch off
    ZoomIn,
    ZoomOut,
    Options,
    About,
    Help,
    Exit,             // 27 x 51
    ScrollLeft,       // 25 x 57
    ScrollRight,
    Start,            // 121 x 57
};
QPixmap GlyphPixmap(Glyph glyph);
// The start button's picture carries a word of the interface language ("Start" above).
QPixmap GlyphPixmap(Glyph glyph, const QString& startWord);

QPixmap TitleArtwork();                     // the tool bar's title, 137 x 25
QPixmap PanelPicture();                     // the lower panel's picture, 193 x 40
std::vector<QPixmap> RainbowFrames();       // the rainbow icon: 12 frames of 39 x 39, frame 0 at rest
QImage ApplicationIcon(int size);           // the desktop's icon of the program, size x size
QIcon ApplicationWindowIcon();              // the same at the sizes window lists and task bars use

QString SplashPicturePath();                // the JPEG of the splash and the about box

}  // namespace platform
