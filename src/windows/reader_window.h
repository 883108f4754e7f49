#pragma once

#include <QMainWindow>
#include <functional>

class QAction;
class QPushButton;

namespace quorvix {

class TextBox;

// The reader window: the Latin text and the notes in one place, the lexicon box under
// them, three buttons and a menu bar of three direct commands. It only lays out its
// controls; the handlers are wired to them from outside.
class ReaderWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit ReaderWindow(QWidget* parent = nullptr);

  TextBox* NoteBox;
  QPushButton* NoteButton;
  TextBox* LexBox;
  QPushButton* ForButton;
  QPushButton* RevButton;
  TextBox* LatinTextBox;
  QAction* ChooseFab;
  QAction* ChooseAux;
  QAction* ChooseExit;

  // Query-unload: the user closes the window.
  std::function<void()> queryUnloadHandler;

  void SetCaption(const std::string& caption);

 protected:
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace quorvix
