#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

namespace quorvix {

// The title window: white, without frame or title bar, edged by four cyan bars, with
// the title lines, the illustration, the notice and two buttons. Like the reader
// window it only lays out its controls; the handlers are wired to them from outside.
class TitleWindow : public QWidget {
  Q_OBJECT
 public:
  explicit TitleWindow(QWidget* parent = nullptr);

  // In the order of TitleControls (control_tables.h), which is also their stacking.
  QPushButton* ContinueButton;
  QPushButton* QuitButton;
  QLabel* Picture1;
  QLabel* Line2;
  QLabel* CopyriteBox;
  QLabel* TopBorder;
  QLabel* LeftBorder;
  QLabel* BottomBorder;
  QLabel* RightBorder;
  QLabel* Line4;
  QLabel* Line3;
  QLabel* Line1;

  // The desktop closed the window anyway (a window-manager close, Alt+F4).
  std::function<void()> queryUnloadHandler;

  // The notice; line breaks are CR LF.
  void SetNotice(const std::string& notice);
  std::string Notice() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace quorvix
