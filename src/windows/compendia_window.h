#pragma once

#include <QDialog>
#include <string>

class QTextEdit;

namespace quorvix {

// The window that explains the lexicon box: modeless, one at a time, closed by Escape
// or its close box. It shows the text it is given and reads nothing itself.
class CompendiaWindow : public QDialog {
  Q_OBJECT
 public:
  explicit CompendiaWindow(QWidget* parent);

  // `text` has LF line breaks; a tab parts what is explained from its meaning.
  void SetContents(const std::string& title, const std::string& text);
  std::string Contents() const;

 private:
  QTextEdit* text_;
};

}  // namespace quorvix
