#include "ui/file_chooser.h"

#include <QFileDialog>

namespace shell {

QString QFileDialogChooser(QWidget* parent, const QString& caption, const QString& proposed, const QString& filter) {
    return QFileDialog::getSaveFileName(parent, caption, proposed, filter);
}

}  // namespace shell
