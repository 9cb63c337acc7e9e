#include "ui/windows/measurement_tables.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>
#include <string_view>

#include "core/elements/elements.h"
#include "ui/element_names.h"

namespace shell {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("shell::MeasurementWindow", text); }

// The headings, in the window's context.
constexpr const char* WavelengthHeading = QT_TRANSLATE_NOOP("shell::MeasurementWindow", "Wavelength [nm]");
constexpr const char* HeightHeading = QT_TRANSLATE_NOOP("shell::MeasurementWindow", "Height");
constexpr const char* FwhmHeading = QT_TRANSLATE_NOOP("shell::MeasurementWindow", "FWHM [nm]");
constexpr const char* PixelHeading = QT_TRANSLATE_NOOP("shell::MeasurementWindow", "Pixel");
constexpr const char* ResidualHeading = QT_TRANSLATE_NOOP("shell::MeasurementWindow", "Residual [nm]");
constexpr const char* ElementHeading = QT_TRANSLATE_NOOP("shell::MeasurementWindow", "Element");
constexpr const char* StagesHeading = QT_TRANSLATE_NOOP("shell::MeasurementWindow", "Stages");
constexpr const char* ScoreHeading = QT_TRANSLATE_NOOP("shell::MeasurementWindow", "Score");
constexpr const char* ExplainedHeading = QT_TRANSLATE_NOOP("shell::MeasurementWindow", "Explained peaks");
constexpr const char* MixtureHeading = QT_TRANSLATE_NOOP("shell::MeasurementWindow", "In mixture");

}  // namespace

QString ShownNumber(double value, int decimals) {
    const double unit = std::pow(10.0, decimals);
    if (std::round(std::abs(value) * unit) == 0.0) value = 0.0;
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);  // as the ruler and the status line write them
    return locale.toString(value, 'f', decimals);
}

QString SymbolAndName(int z) {
    const std::string_view symbol = elements::ElementTable[static_cast<std::size_t>(z - 1)].Symbol;
    return QString::fromUtf8(symbol.data(), static_cast<qsizetype>(symbol.size())) + QLatin1Char(' ') +
           ElementName(z).trimmed();
}

void MeasurementTable::retranslate() { emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1); }

int MeasurementTable::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headings().size());
}

QVariant MeasurementTable::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role == Qt::DisplayRole) return cell(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue((numeric(index.column()) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return {};
}

QVariant MeasurementTable::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    const QStringList texts = headings();
    return section >= 0 && section < texts.size() ? QVariant(texts[section]) : QVariant();
}

void PeaksModel::setMeasurement(const measured::Measurement* measurement) {
    beginResetModel();
    rows_.clear();
    if (measurement != nullptr && measurement->HasScale()) {
        for (const measured::MeasuredPeak& peak : measurement->PlacedPeaks())
            rows_.push_back({peak.Nm, peak.FwhmNm, peak.Height, peak.Centre});
    } else if (measurement != nullptr) {
        for (const measured::Peak& peak : measurement->Peaks()) rows_.push_back({{}, {}, peak.Height, peak.Centre});
    }
    endResetModel();
}

int PeaksModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : static_cast<int>(rows_.size()); }

QStringList PeaksModel::headings() const {
    return {Tr(WavelengthHeading), Tr(HeightHeading), Tr(FwhmHeading), Tr(PixelHeading)};
}

QString PeaksModel::cell(int row, int column) const {
    const Row& peak = rows_[static_cast<std::size_t>(row)];
    switch (column) {
    case WavelengthColumn: return peak.Nm ? ShownNumber(*peak.Nm, 3) : QString();
    case HeightColumn: return ShownNumber(peak.Height, 1);
    case FwhmColumn: return peak.FwhmNm ? ShownNumber(*peak.FwhmNm, 3) : QString();
    case PixelColumn: return ShownNumber(peak.Pixel, 2);
    default: return {};
    }
}

void PointsModel::setMeasurement(const measured::Measurement* measurement) {
    beginResetModel();
    points_.clear();
    residuals_.clear();
    if (measurement != nullptr) {
        points_ = measurement->Points();
        if (measurement->ManualFit().Status == measured::FitStatus::Ok) residuals_ = measurement->ManualFit().ResidualsNm;
    }
    endResetModel();
}

int PointsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : static_cast<int>(points_.size()); }

QStringList PointsModel::headings() const {
    return {Tr(PixelHeading), Tr(WavelengthHeading), Tr(ResidualHeading)};
}

QString PointsModel::cell(int row, int column) const {
    const auto i = static_cast<std::size_t>(row);
    switch (column) {
    case PixelColumn: return ShownNumber(points_[i].Pixel, 2);
    case WavelengthColumn: return ShownNumber(points_[i].Nm, 3);
    case ResidualColumn: return i < residuals_.size() ? ShownNumber(residuals_[i], 3) : QString();
    default: return {};
    }
}

void CandidatesModel::setMeasurement(const measured::Measurement* measurement) {
    beginResetModel();
    ranking_.clear();
    peakCount_ = 0;
    if (measurement != nullptr && measurement->LastIdentification()) {
        ranking_ = measurement->LastIdentification()->Ranking;
        peakCount_ = measurement->LastIdentification()->PeakCount;
    }
    endResetModel();
}

int CandidatesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(ranking_.size());
}

QStringList CandidatesModel::headings() const {
    return {Tr(ElementHeading), Tr(StagesHeading), Tr(ScoreHeading), Tr(ExplainedHeading), Tr(MixtureHeading)};
}

QString CandidatesModel::cell(int row, int column) const {
    const measured::Candidate& c = ranking_[static_cast<std::size_t>(row)];
    switch (column) {
    case ElementColumn: return SymbolAndName(c.Z);
    case StagesColumn: return QString::fromStdString(measured::StageSetText(c.Stages));
    case ScoreColumn: return ShownNumber(c.Score, 3);
    case ExplainedColumn: return QStringLiteral("%1 / %2").arg(c.Explained.size()).arg(peakCount_);
    case MixtureColumn: return c.InMixture ? Tr(QT_TRANSLATE_NOOP("shell::MeasurementWindow", "yes")) : QString();
    default: return {};
    }
}

}  // namespace shell
