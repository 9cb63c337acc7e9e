#pragma once

#include <string>

namespace shell {

enum class Icon { None, Information, Warning, Question };
enum class Buttons { Ok, OkCancel, YesNo };
enum class Answer { Ok, Cancel, Yes, No };

// Message boxes and the beep, behind an interface so that tests script the
// answers and count the beeps; the program's are platform::QtDialogs().
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void Beep() = 0;
    // An empty caption means the application's default caption. Closing the box
    // without a button answers Cancel (or No).
    virtual Answer MessageBox(const std::string& text, const std::string& caption, Icon icon,
                              Buttons buttons) = 0;
};

}  // namespace shell
