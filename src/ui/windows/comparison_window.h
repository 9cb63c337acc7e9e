#pragma once

#include <QHash>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "core/settings/settings.h"
#include "session/session.h"
#include "ui/element_names.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace session {
class Comparison;
}

namespace shell {

class CatalogueReporter;
class SpectrumStrip;

// The marks above the comparison window's strips: one at each column lit in
// two or more rows.
class CoincidenceBar : public QWidget {
    Q_OBJECT
public:
    explicit CoincidenceBar(QWidget* parent);
    void setColumns(std::vector<int> columns);
    const std::vector<int>& columns() const { return columns_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<int> columns_;
};

// One row: an element, its stages, the colour of its lamp and its own strip.
struct ComparisonRow {
    QComboBox* ElementBox = nullptr;  // item data: the atomic number
    std::array<QCheckBox*, 5> StageBoxes{};
    QLabel* Swatch = nullptr;
    QLabel* ColourText = nullptr;
    SpectrumStrip* Strip = nullptr;
};

// A view of the session's comparison: its rows' controls and strips, redrawn
// after every pass of the session and every change of the rows, with the
// shared lines marked above.
class ComparisonWindow : public QWidget {
    Q_OBJECT
public:
    // The reporter shows a failure to read a row's lines.
    ComparisonWindow(::session::Session& session, CatalogueReporter& reporter);
    ~ComparisonWindow() override;

    int rowCount() const;
    const ComparisonRow& row(int index) const { return rows_[static_cast<std::size_t>(index)]; }
    const CoincidenceBar& coincidenceBar() const { return *coincidenceBar_; }
    QPushButton* addRowButton() const { return addRowButton_; }
    QPushButton* removeRowButton() const { return removeRowButton_; }
    QLabel* descriptionLabel() const { return descriptionLabel_; }
    QLabel* statusLabel() const { return statusLabel_; }

    // Handlers, named after what they do.
    void addRow();
    void removeRow();
    void selectElement(int index, int z);
    void setStage(int index, int stage, bool ticked);
    void describeColumn(int index, int x);
    void redrawRows();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createRow(int index);
    void retranslate();
    void fillElementBox(ComparisonRow& row, const ElementNameList& names, int z);
    // The controls as the comparison's rows are.
    void showRows();
    void follow(::session::Change change);
    void showLampColour(int index);
    // The hint of the control last pointed at, in the language in force.
    void showStatusHint();

    ::session::Session& session_;
    ::session::Comparison& comparison_;
    CatalogueReporter& reporter_;
    std::array<ComparisonRow, ComparisonSettings::MaxRows> rows_;
    CoincidenceBar* coincidenceBar_;
    QPushButton* addRowButton_;
    QPushButton* removeRowButton_;
    QLabel* descriptionLabel_;
    QLabel* statusLabel_;
    QHash<QWidget*, const char*> hints_;  // control -> the source text of its hint
    const char* shownHint_ = nullptr;  // the hint the status line shows; none while it shows a wavelength
};

}  // namespace shell
