#pragma once

#include <QPlainTextEdit>
#include <functional>
#include <string>

namespace quorvix {

// A multi-line text box. Its Text keeps CR LF line breaks; on screen they are lines.
// Click is the mouse button released over the box after a press in it (so the end of
// a drag is a click too); a double-click is an event of its own.
class TextBox : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit TextBox(QWidget* parent = nullptr);

  void SetText(const std::string& text);
  std::string Text() const;
  // The selected characters, "" when nothing is selected; line breaks as LF.
  std::string SelText() const;

  // Sees each typed character code first; setting it to 0 cancels the key.
  std::function<void(int& keyAscii)> keyPressHandler;

 signals:
  void clicked();
  void doubleClicked();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  bool pressedInside_ = false;
};

}  // namespace quorvix
