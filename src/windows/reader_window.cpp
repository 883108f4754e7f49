#include "windows/reader_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "windows/fatal_error.h"
#include "windows/platform.h"
#include "windows/text_box.h"
#include "windows/twips.h"
#include "windows/window_style.h"

namespace quorvix {
namespace {

// How each control follows the client area as it grows past its layout size: the
// share of the added width by which its left and right edges move, and of the added
// height by which its top and bottom edges move.
struct Anchors {
  const char* name;
  double left, right, top, bottom;
};

constexpr double TextShare = 2.0 / 3.0;

// clang-format off
constexpr Anchors ReaderAnchors[] = {
    {"NoteBox",      0,   1,   0,         TextShare},
    {"NoteButton",   0.5, 0.5, 1,         1},
    {"LexBox",       0,   1,   TextShare, 1},
    {"ForButton",    1,   1,   1,         1},
    {"RevButton",    0,   0,   1,         1},
    {"LatinTextBox", 0,   1,   0,         TextShare},
};
// clang-format on

const Anchors& AnchorsOf(const char* name) {
  for (const Anchors& a : ReaderAnchors)
    if (std::string_view(a.name) == name) return a;
  throw std::logic_error(std::string("the reader window has no growth rule for ") + name);
}

int Moved(int edge, double share, int added) { return edge + static_cast<int>(std::lround(share * added)); }

// The client area: the controls stand where the layout puts them at its size, and
// follow their anchors when it is larger.
class ClientArea : public QWidget {
 public:
  explicit ClientArea(QWidget* parent) : QWidget(parent), layoutSize_(TwipsSize(ReaderWindowRow.box)) {
    setMinimumSize(layoutSize_);
  }

  QSize sizeHint() const override { return layoutSize_; }

  void Place(QWidget* control, const ControlRow& row) {
    placed_.push_back({control, TwipsRect(row.box), AnchorsOf(row.name)});
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    const int addedWidth = std::max(0, width() - layoutSize_.width());
    const int addedHeight = std::max(0, height() - layoutSize_.height());
    for (const Placed& p : placed_) {
      const QRect r = p.layout;
      const int left = Moved(r.x(), p.anchors.left, addedWidth);
      const int right = Moved(r.x() + r.width(), p.anchors.right, addedWidth);
      const int top = Moved(r.y(), p.anchors.top, addedHeight);
      const int bottom = Moved(r.y() + r.height(), p.anchors.bottom, addedHeight);
      p.control->setGeometry(left, top, right - left, bottom - top);
    }
  }

 private:
  struct Placed {
    QWidget* control;
    QRect layout;
    Anchors anchors;
  };
  QSize layoutSize_;
  std::vector<Placed> placed_;
};

// Steps of a tenth, multiplied: 1.1 to the power of the step, held from half to four times.
constexpr int SmallestTextStep = -8;
constexpr int LargestTextStep = 15;
constexpr double TextStepFactor = 1.1;
constexpr double SmallestTextScale = 0.5;
constexpr double LargestTextScale = 4.0;

}  // namespace

ReaderWindow::ReaderWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QLatin1String(ReaderWindowRow.name));

  auto* client = new ClientArea(this);
  client->setObjectName("ReaderClientArea");
  SetBackground(client, ToColour(ReaderWindowRow.background));
  setCentralWidget(client);

  const std::vector<QWidget*> controls = BuildControls(client, ReaderControls);
  for (std::size_t i = 0; i < controls.size(); ++i) client->Place(controls[i], ReaderControls[i]);
  NoteBox = Control<TextBox>(controls, "NoteBox");
  NoteButton = Control<QPushButton>(controls, "NoteButton");
  LexBox = Control<TextBox>(controls, "LexBox");
  ForButton = Control<QPushButton>(controls, "ForButton");
  RevButton = Control<QPushButton>(controls, "RevButton");
  LatinTextBox = Control<TextBox>(controls, "LatinTextBox");

  NoteBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  NoteBox->setVisible(false);
  NoteBox->SetLongRuns(TextBox::LongRuns::Break);
  LexBox->SetLongRuns(TextBox::LongRuns::Break);
  LexBox->SetText(" ");
  // Neither focus nor typing; the scroll bar appears only while the entries overflow.
  LexBox->setReadOnly(true);
  LexBox->setFocusPolicy(Qt::NoFocus);
  LexBox->setTextInteractionFlags(Qt::NoTextInteraction);
  LexBox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  LexBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The arrows are the same in both languages.
  ForButton->setText(" >>");
  RevButton->setText(" <<");
  LatinTextBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  LatinTextBox->SetText(" ");

  // Three commands straight on the menu bar, no drop-down menus; the caption
  // procedures name them.
  QMenuBar* bar = menuBar();
  bar->setNativeMenuBar(false);
  ChooseFab = bar->addAction(QString());
  ChooseFab->setObjectName("ChooseFab");
  ChooseAux = bar->addAction(QString());
  ChooseAux->setObjectName("ChooseAux");
  ChooseExit = bar->addAction(QString());
  ChooseExit->setObjectName("ChooseExit");

  for (TextBox* box : {LatinTextBox, NoteBox, LexBox}) boxFonts_.emplace_back(box, box->font());
  // Ctrl with the plus key reaches the window as plus where the layout has one, and as
  // the equals key it shares where plus needs Shift; the keypad's keys match too.
  auto addKeys = [this](const QList<QKeySequence>& keys, void (ReaderWindow::*command)()) {
    auto* action = new QAction(this);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, command);
    addAction(action);
  };
  addKeys({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}, &ReaderWindow::EnlargeText);
  addKeys({QKeySequence(Qt::CTRL | Qt::Key_Minus)}, &ReaderWindow::ShrinkText);
  addKeys({QKeySequence(Qt::CTRL | Qt::Key_0)}, &ReaderWindow::RestoreTextSize);

  move(TwipsPosition(ReaderWindowRow.box));
}

void ReaderWindow::SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

void ReaderWindow::EnlargeText() {
  textStep_ = std::min(textStep_ + 1, LargestTextStep);
  ApplyTextScale();
}

void ReaderWindow::ShrinkText() {
  textStep_ = std::max(textStep_ - 1, SmallestTextStep);
  ApplyTextScale();
}

void ReaderWindow::RestoreTextSize() {
  textStep_ = 0;
  ApplyTextScale();
}

double ReaderWindow::TextScale() const {
  return std::clamp(std::pow(TextStepFactor, textStep_), SmallestTextScale, LargestTextScale);
}

void ReaderWindow::ApplyTextScale() {
  const double scale = TextScale();
  for (auto& [box, designFont] : boxFonts_) {
    QFont font = designFont;
    if (designFont.pointSizeF() > 0)
      font.setPointSizeF(designFont.pointSizeF() * scale);
    else
      font.setPixelSize(std::max(1, static_cast<int>(std::lround(designFont.pixelSize() * scale))));
    box->setFont(font);
  }
}

void ReaderWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  if (queryUnloadHandler) RunHandler(queryUnloadHandler);
}

}  // namespace quorvix
