#pragma once

#include <QStandardPaths>
#include <QString>
#include <functional>

class QWidget;

namespace shell {

// Asks for a file to save to; empty when the user cancels. Tests replace it.
using FileChooser =
    std::function<QString(QWidget* parent, const QString& caption, const QString& proposed, const QString& filter)>;
QString QFileDialogChooser(QWidget* parent, const QString& caption, const QString& proposed, const QString& filter);
// The folder a save dialog proposes: the user's folder of that kind (XDG), or
// the home folder where it does not exist; never the program's working folder.
QString ProposedFolder(QStandardPaths::StandardLocation location);

}  // namespace shell
