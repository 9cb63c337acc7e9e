#pragma once

#include <string>

namespace platform {

enum class Icon { None, Information, Warning, Question };
enum class Buttons { Ok, OkCancel, YesNo };
enum class Answer { Ok, Cancel, Yes, No };

// Message boxes, behind an interface so that tests script the answers.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // An empty caption means the application's default caption. Closing the box
    // without a button answers Cancel (or No).
    virtual Answer MessageBox(const std::string& text, const std::string& caption, Icon icon,
                              Buttons buttons) = 0;
};

// Dialogs on QMessageBox, modal for the whole application.
Dialogs& QtDialogs();

}  // namespace platform
