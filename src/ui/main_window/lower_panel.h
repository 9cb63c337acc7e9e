#pragma once

#include <QFont>
#include <QFrame>
#include <array>
#include <utility>
#include <vector>

#include "ui/main_window/status_line.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace shell {

class RainbowIcon;

// The panel below the spectrum strip: the line types (stages) to draw, the
// scroll, scale, units and start buttons, the element selection, the line
// description, the language buttons, the picture and the rainbow icon. The
// icon stops animating when the mouse moves on over the panel itself, the
// picture, the element box or the description.
class LowerPanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int StageCount = 5;

    explicit LowerPanel(QWidget* window);

    // The texts in the interface language, the controls' hints (the language
    // buttons' by the language in force), the name list with the given entry current.
    void retranslate();
    std::vector<std::pair<QWidget*, StatusLine::Hint>> hints();
    // Its controls in the order Tab visits them: the element, the stages, Start, then the navigation.
    std::vector<QWidget*> tabStops() const;
    void fillNameBox(const QStringList& names, int currentIndex);
    std::array<bool, StageCount> tickedStages() const;

    QGroupBox* stagesBox() const { return stagesBox_; }
    const std::array<QCheckBox*, StageCount>& stageBoxes() const { return stageBoxes_; }
    QToolButton* scrollLeftButton() const { return scrollLeftButton_; }
    QToolButton* scaleTypeButton() const { return scaleTypeButton_; }
    QToolButton* unitsButton() const { return unitsButton_; }
    QToolButton* startButton() const { return startButton_; }
    QToolButton* scrollRightButton() const { return scrollRightButton_; }
    QGroupBox* elementBox() const { return elementBox_; }
    QLabel* nameLabel() const { return nameLabel_; }
    QComboBox* nameBox() const { return nameBox_; }
    QLabel* symbolLabel() const { return symbolLabel_; }
    QComboBox* symbolBox() const { return symbolBox_; }
    QLabel* atomicNumberLabel() const { return atomicNumberLabel_; }
    QLineEdit* atomicNumberEdit() const { return atomicNumberEdit_; }
    QToolButton* atomicNumberUp() const { return atomicNumberUp_; }
    QToolButton* atomicNumberDown() const { return atomicNumberDown_; }
    QGroupBox* descriptionBox() const { return descriptionBox_; }
    QLabel* descriptionLabel() const { return descriptionLabel_; }
    QToolButton* englishButton() const { return englishButton_; }
    QToolButton* polishButton() const { return polishButton_; }
    QLabel* panelPicture() const { return panelPicture_; }
    RainbowIcon* rainbowIcon() const { return rainbowIcon_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createStageControls();
    void createElementControls();
    void createDescriptionControls();
    // The width the closed name box has for its text.
    int nameRoom() const;
    // The stage boxes in one face, the condensed one when asked or needed.
    void fitStages(bool condensed);
    void fitNameList();
    void fitCurrentName();

    // Null until created: the panel's own event filter is installed before its children exist.
    QGroupBox* stagesBox_ = nullptr;
    std::array<QCheckBox*, StageCount> stageBoxes_{};
    QToolButton* scrollLeftButton_ = nullptr;
    QToolButton* scaleTypeButton_ = nullptr;
    QToolButton* unitsButton_ = nullptr;
    QToolButton* startButton_ = nullptr;
    QToolButton* scrollRightButton_ = nullptr;
    QGroupBox* elementBox_ = nullptr;
    QLabel* nameLabel_ = nullptr;
    QComboBox* nameBox_ = nullptr;
    QLabel* symbolLabel_ = nullptr;
    QComboBox* symbolBox_ = nullptr;
    QLabel* atomicNumberLabel_ = nullptr;
    QLineEdit* atomicNumberEdit_ = nullptr;
    QToolButton* atomicNumberUp_ = nullptr;
    QToolButton* atomicNumberDown_ = nullptr;
    QGroupBox* descriptionBox_ = nullptr;
    QLabel* descriptionLabel_ = nullptr;
    QToolButton* englishButton_ = nullptr;
    QToolButton* polishButton_ = nullptr;
    QFrame* pictureFrame_ = nullptr;
    QLabel* panelPicture_ = nullptr;
    RainbowIcon* rainbowIcon_ = nullptr;
    QFont nameFace_;  // the element group's face
};

}  // namespace shell
