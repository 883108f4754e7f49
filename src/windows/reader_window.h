#pragma once

#include <QFont>
#include <QMainWindow>
#include <QSettings>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QAction;
class QMenuBar;
class QPushButton;

namespace quorvix {

class CompendiaWindow;
class TextBox;

// The reader window: the Latin text and the notes in one place, the lexicon box under
// them, three buttons and a menu bar of three direct commands. It only lays out its
// controls; the handlers are wired to them from outside.
//
// It opens at the size of its layout, which is also the smallest it can be. Enlarged,
// the text and the notes take two thirds of the added height and the lexicon box one
// third, all three the added width; the buttons keep their size and their distance
// from the bottom, << by the left edge, >> by the right, the note button centred.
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
  QAction* ChooseAbbr;
  QAction* ChooseExit;

  // Query-unload: the user closes the window.
  std::function<void()> queryUnloadHandler;

  void SetCaption(const std::string& caption);

  // The menu bar with its commands. It is made when the window first shows, or here: the
  // style's pictures for it would have every image plugin loaded while the title window
  // is still to be painted.
  QMenuBar* MenuBar();
  void setVisible(bool visible) override;

  // The window that explains the lexicon box, made on first use; shown, raised and given
  // the focus with `show`, its text replaced either way.
  void ShowCompendia(const std::string& title, const std::string& text, bool show);
  // Null until first shown.
  CompendiaWindow* Compendia() const { return compendia_; }

  // The type of the Latin text, the notes and the lexicon box, for a class watching a
  // projector: Ctrl+plus (or Ctrl+=) enlarges it by about a tenth, Ctrl+minus shrinks
  // it, Ctrl+0 restores it; from half to four times its size at creation. It lasts
  // until the program ends.
  void EnlargeText();
  void ShrinkText();
  void RestoreTextSize();
  // The type's size as a multiple of its size at creation.
  double TextScale() const;

  // The size of the window, whether it is maximised, and the type's scale are kept for
  // the next run in `file` (an INI file). What it holds is taken where it is sound: a
  // size that fits the screen, a scale from half to four times. A file that cannot be
  // read or written changes nothing and says nothing.
  void KeepSettingsIn(const QString& file);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void PlaceControls();
  void SetUpBoxes();
  void MakeCommands();
  void AddKeys();
  void ApplyTextScale();
  void KeepWindow();
  void Keep(const char* key, const QVariant& value, const QVariant& usual);

  int textStep_ = 0;
  std::vector<std::pair<TextBox*, QFont>> boxFonts_;
  std::unique_ptr<QSettings> kept_;
  CompendiaWindow* compendia_ = nullptr;
};

}  // namespace quorvix
