#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace shell {

// Asks for a file to save to; empty when the user cancels. Tests replace it.
using FileChooser =
    std::function<QString(QWidget* parent, const QString& caption, const QString& proposed, const QString& filter)>;
QString QFileDialogChooser(QWidget* parent, const QString& caption, const QString& proposed, const QString& filter);

}  // namespace shell
