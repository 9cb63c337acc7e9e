#pragma once

#include <QAbstractTableModel>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "core/catalogue/element_lines.h"
#include "core/drawing/canvas.h"
#include "export/lines_csv.h"

class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QStackedWidget;
class QTableView;

namespace shell {

// Asks for a file to save to; empty when the user cancels. Tests replace it.
using FileChooser =
    std::function<QString(QWidget* parent, const QString& caption, const QString& proposed, const QString& filter)>;
QString QFileDialogChooser(QWidget* parent, const QString& caption, const QString& proposed, const QString& filter);
// The folder a save dialog proposes: the user's folder of that kind (XDG), or
// the home folder where it does not exist; never the program's working folder.
QString ProposedFolder(QStandardPaths::StandardLocation location);

using exporting::LinesInView;

// One row per line the pass draws: stage, wavelength in the view's units,
// medium, intensity, remarks as words. The sort role holds the raw values.
class LinesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { StageColumn, WavelengthColumn, MediumColumn, IntensityColumn, RemarksColumn, ColumnCount };

    explicit LinesModel(QObject* parent = nullptr);

    void setLines(const LinesInView& view);
    // The header and the medium words again, in the interface language.
    void retranslate();
    view::Units scaleUnits() const { return scaleUnits_; }
    // The line of a row, in the model's own order.
    const catalogue::SpectralLine& line(int row) const { return rows_[static_cast<std::size_t>(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    QStringList headerTexts() const;
    // The row's cells as shown; numbers with a point whatever the locale.
    QStringList rowTexts(int row) const;

private:
    std::vector<catalogue::SpectralLine> rows_;
    view::Units scaleUnits_ = view::Units::Nanometres;
};

// Tab-separated text of the given rows of a model (its header first), as the clipboard gets it.
QString TabSeparatedText(const QAbstractItemModel& model, const std::vector<int>& rows);

// The lines of the main window's view as a table, with the lamp colour of the
// element's ticked stages in its heading. It follows every pass.
class LinesWindow : public QWidget {
    Q_OBJECT
public:
    explicit LinesWindow(QWidget* parent = nullptr);

    // The element's symbol and name in the interface language, and in English for the CSV file.
    void setElement(const QString& symbolAndName, const QString& englishSymbolAndName);
    void setLines(const LinesInView& view, const std::optional<drawing::Rgb>& lampColour);
    void setFileChooser(FileChooser chooser);

    LinesModel& model() const { return *model_; }
    QSortFilterProxyModel& sortedModel() const { return *sorted_; }
    QTableView& table() const { return *table_; }
    QLabel& lampColourLabel() const { return *lampText_; }
    // Shown in the table's place while it has no row, saying why.
    QLabel& emptyNote() const { return *emptyNote_; }

    // Ctrl+C: the selected rows in the table's order.
    void copySelection() const;
    // Every row, in the table's order; returns the error text, empty on success.
    QString saveCsv(const QString& path) const;
    void chooseCsvFile();

signals:
    // A row was double-clicked: the line's wavelength in the view's units.
    void lineActivated(double wavelength);

protected:
    // Esc closes the window, F1 opens its help topic, as in the comparison window.
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    QString saveCsvCaption() const;
    void updateTitle();
    void updateLampColour();
    void updateEmptyNote();

    LinesModel* model_;
    QSortFilterProxyModel* sorted_;
    QTableView* table_;
    QLabel* swatch_;
    QLabel* lampText_;
    QPushButton* saveButton_;
    QStackedWidget* pages_;
    QLabel* emptyNote_;
    bool spectrumShown_ = false;
    std::array<bool, 5> stages_{};
    QString element_;
    QString englishElement_;
    std::optional<drawing::Rgb> lampColour_;
    FileChooser chooser_;
};

}  // namespace shell
