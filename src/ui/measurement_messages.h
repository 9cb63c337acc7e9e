#pragma once

#include <QString>

#include "core/measured/calibration.h"
#include "core/measured/saved_calibration.h"
#include "platform/measured_file.h"

namespace shell {

// The message for a measured spectrum refused, naming the file and, for a
// text spectrum, the line; in the interface language installed.
QString MeasuredFileFailureText(const QString& file, const platform::MeasuredFileFailure& failure);

// Why an automatic calibration was not applied, or a fit by hand not made.
QString AutoCalibrationFailureText(const measured::AutoCalibration& result, const measured::LampReference& lamp);
QString FitFailureText(measured::FitStatus status);

// A saved calibration file refused, naming the file and the line; one that does not fit the measurement.
QString SavedCalibrationFailureText(const QString& file, const measured::SavedCalibrationFailure& failure);
QString CalibrationMismatchText(measured::CalibrationMismatch mismatch);

// A photo or a spectrum in pixels opened with no calibration to put it on the wavelength axis.
QString NeedsCalibrationText(const QString& file);

}  // namespace shell
