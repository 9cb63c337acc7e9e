#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <optional>
#include <vector>

#include "core/measured/measurement.h"

namespace shell {

// A number as the interface shows it: the language's decimal separator, and
// a value that rounds to zero shown as zero (never "-0.000").
QString ShownNumber(double value, int decimals);
// "Hg Mercury": the symbol and the name in the interface language.
QString SymbolAndName(int z);

// A table of a measurement: rebuilt from it at each change, headings in the interface language.
class MeasurementTable : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    virtual void setMeasurement(const measured::Measurement* measurement) = 0;
    // The headings again, in the interface language.
    void retranslate();

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    virtual QStringList headings() const = 0;
    virtual QString cell(int row, int column) const = 0;
    // Numbers align right, words left.
    virtual bool numeric(int) const { return true; }
};

// The peaks: wavelength, height, width at half height, pixel. Without a
// scale only the height and the pixel are known.
class PeaksModel : public MeasurementTable {
    Q_OBJECT
public:
    enum Column { WavelengthColumn, HeightColumn, FwhmColumn, PixelColumn, ColumnCount };
    using MeasurementTable::MeasurementTable;

    void setMeasurement(const measured::Measurement* measurement) override;
    int rowCount(const QModelIndex& parent = {}) const override;

protected:
    QStringList headings() const override;
    QString cell(int row, int column) const override;

private:
    struct Row {
        std::optional<double> Nm, FwhmNm;
        double Height = 0.0, Pixel = 0.0;
    };
    std::vector<Row> rows_;
};

// The points of a calibration by hand, each with its residual once the fit holds.
class PointsModel : public MeasurementTable {
    Q_OBJECT
public:
    enum Column { PixelColumn, WavelengthColumn, ResidualColumn, ColumnCount };
    using MeasurementTable::MeasurementTable;

    void setMeasurement(const measured::Measurement* measurement) override;
    int rowCount(const QModelIndex& parent = {}) const override;

protected:
    QStringList headings() const override;
    QString cell(int row, int column) const override;

private:
    std::vector<measured::CalibrationPoint> points_;
    std::vector<double> residuals_;  // empty while the fit does not hold
};

// The ranking of the last identification; the rank is the row's heading.
class CandidatesModel : public MeasurementTable {
    Q_OBJECT
public:
    enum Column { ElementColumn, StagesColumn, ScoreColumn, ExplainedColumn, MixtureColumn, ColumnCount };
    using MeasurementTable::MeasurementTable;

    void setMeasurement(const measured::Measurement* measurement) override;
    int rowCount(const QModelIndex& parent = {}) const override;

protected:
    QStringList headings() const override;
    QString cell(int row, int column) const override;
    bool numeric(int column) const override { return column == ScoreColumn || column == ExplainedColumn; }

private:
    std::vector<measured::Candidate> ranking_;
    std::size_t peakCount_ = 0;
};

}  // namespace shell
