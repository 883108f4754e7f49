#include "windows/reader_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "book/entry_format.h"
#include "windows/compendia_window.h"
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

constexpr double kTextShare = 2.0 / 3.0;

// clang-format off
constexpr Anchors kReaderAnchors[] = {
    {"NoteBox",      0,   1,   0,         kTextShare},
    {"NoteButton",   0.5, 0.5, 1,         1},
    {"LexBox",       0,   1,   kTextShare, 1},
    {"ForButton",    1,   1,   1,         1},
    {"RevButton",    0,   0,   1,         1},
    {"LatinTextBox", 0,   1,   0,         kTextShare},
};
// clang-format on

const Anchors& AnchorsOf(const char* name) {
  for (const Anchors& a : kReaderAnchors)
    if (std::string_view(a.name) == name) return a;
  throw std::logic_error(std::string("the reader window has no growth rule for ") + name);
}

int Moved(int edge, double share, int added) { return edge + static_cast<int>(std::lround(share * added)); }

// The client area: the controls stand where the layout puts them at its size, and
// follow their anchors when it is larger.
class ClientArea : public QWidget {
 public:
  explicit ClientArea(QWidget* parent) : QWidget(parent), layoutSize_(TwipsSize(kReaderWindowRow.box)) {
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
constexpr int kSmallestTextStep = -8;
constexpr int kLargestTextStep = 15;
constexpr double kTextStepFactor = 1.1;
constexpr double kSmallestTextScale = 0.5;
constexpr double kLargestTextScale = 4.0;

}  // namespace

ReaderWindow::ReaderWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QLatin1String(kReaderWindowRow.name));
  PlaceControls();
  SetUpBoxes();
  MakeCommands();
  for (TextBox* box : {LatinTextBox, NoteBox, LexBox}) boxFonts_.emplace_back(box, box->font());
  AddKeys();
  move(TwipsPosition(kReaderWindowRow.box));
}

// The client area and the controls of the form, each in its place.
void ReaderWindow::PlaceControls() {
  auto* client = new ClientArea(this);
  client->setObjectName("ReaderClientArea");
  SetBackground(client, ToColour(kReaderWindowRow.background));
  setCentralWidget(client);

  const std::vector<QWidget*> controls = BuildControls(client, kReaderControls);
  for (std::size_t i = 0; i < controls.size(); ++i) client->Place(controls[i], kReaderControls[i]);
  NoteBox = Control<TextBox>(controls, "NoteBox");
  NoteButton = Control<QPushButton>(controls, "NoteButton");
  LexBox = Control<TextBox>(controls, "LexBox");
  ForButton = Control<QPushButton>(controls, "ForButton");
  RevButton = Control<QPushButton>(controls, "RevButton");
  LatinTextBox = Control<TextBox>(controls, "LatinTextBox");
}

// What each box shows at first, and how it scrolls and takes input.
void ReaderWindow::SetUpBoxes() {
  NoteBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  NoteBox->setVisible(false);
  NoteBox->SetLongRuns(TextBox::LongRuns::Break);
  LexBox->SetLongRuns(TextBox::LongRuns::Break);
  LexBox->SetText(" ");
  // Neither focus nor typing; the scroll bar appears only while the entries overflow.
  LexBox->setReadOnly(true);
  LexBox->setFocusPolicy(Qt::NoFocus);
  LexBox->setTextInteractionFlags(Qt::NoTextInteraction);
  LexBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The entry meant here, or one the book proposes, stands out.
  LexBox->SetEntryBox(
      {QString::fromUtf8(kMeantMark.data(), static_cast<qsizetype>(kMeantMark.size())), QStringLiteral("? ")});
  // The arrows are the same in both languages.
  ForButton->setText(" >>");
  RevButton->setText(" <<");
  LatinTextBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  LatinTextBox->SetText(" ");
  LatinTextBox->ShowLineNumbers();
}

void ReaderWindow::MakeCommands() {
  // Commands straight on the menu bar, no drop-down menus; the caption procedures name
  // them. The bar itself is made when the window first shows (MenuBar).
  auto command = [this](const char* name) {
    auto* action = new QAction(this);
    action->setObjectName(QLatin1String(name));
    return action;
  };
  ChooseFab = command("ChooseFab");
  ChooseAux = command("ChooseAux");
  ChooseAbbr = command("ChooseAbbr");
  ChooseExit = command("ChooseExit");
}

// The window's own keys: the size of the type and the fable keys.
void ReaderWindow::AddKeys() {
  // Ctrl with the plus key reaches the window as plus where the layout has one, and as
  // the equals key it shares where plus needs Shift; the keypad's keys match too.
  auto addKeys = [this](const QList<QKeySequence>& keys, auto command) {
    auto* action = new QAction(this);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, command);
    addAction(action);
  };
  addKeys({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}, &ReaderWindow::EnlargeText);
  addKeys({QKeySequence(Qt::CTRL | Qt::Key_Minus)}, &ReaderWindow::ShrinkText);
  addKeys({QKeySequence(Qt::CTRL | Qt::Key_0)}, &ReaderWindow::RestoreTextSize);
  // The fable keys press the arrow buttons, so they do all that a click does.
  addKeys({QKeySequence(Qt::ALT | Qt::Key_Right), QKeySequence(Qt::CTRL | Qt::Key_PageDown)},
          [this] { ForButton->click(); });
  addKeys({QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
          [this] { RevButton->click(); });
}

QMenuBar* ReaderWindow::MenuBar() {
  QMenuBar* bar = menuBar();
  if (bar->actions().isEmpty()) {
    bar->setNativeMenuBar(false);
    bar->addActions({ChooseFab, ChooseAux, ChooseAbbr, ChooseExit});
  }
  return bar;
}

void ReaderWindow::setVisible(bool visible) {
  if (visible) MenuBar();
  QMainWindow::setVisible(visible);
}

void ReaderWindow::SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

void ReaderWindow::ShowCompendia(const std::string& title, const std::string& text, bool show) {
  if (!compendia_) {
    if (!show) return;
    compendia_ = new CompendiaWindow(this);
  }
  compendia_->SetContents(title, text);
  if (!show) return;
  compendia_->show();
  compendia_->raise();
  compendia_->activateWindow();
}

void ReaderWindow::EnlargeText() {
  textStep_ = std::min(textStep_ + 1, kLargestTextStep);
  ApplyTextScale();
}

void ReaderWindow::ShrinkText() {
  textStep_ = std::max(textStep_ - 1, kSmallestTextStep);
  ApplyTextScale();
}

void ReaderWindow::RestoreTextSize() {
  textStep_ = 0;
  ApplyTextScale();
}

double ReaderWindow::TextScale() const {
  return std::clamp(std::pow(kTextStepFactor, textStep_), kSmallestTextScale, kLargestTextScale);
}

void ReaderWindow::ApplyTextScale() {
  const double scale = TextScale();
  for (auto& [box, designFont] : boxFonts_) {
    // The line at the top stays there; the lexicon box starts at its top anyway.
    const int top = box->TopLine();
    QFont font = designFont;
    if (designFont.pointSizeF() > 0)
      font.setPointSizeF(designFont.pointSizeF() * scale);
    else
      font.setPixelSize(std::max(1, static_cast<int>(std::lround(designFont.pixelSize() * scale))));
    box->setFont(font);
    if (box != LexBox) box->ShowLineAtTop(top);
  }
  Keep("textScale", scale, 1.0);
}

void ReaderWindow::Keep(const char* key, const QVariant& value, const QVariant& usual) {
  // Nothing is written while the window is as it would open anyway.
  if (!kept_) return;
  const QString name = QLatin1String(key);
  if (kept_->contains(name) ? kept_->value(name) == value : value == usual) return;
  kept_->setValue(name, value);
}

void ReaderWindow::KeepSettingsIn(const QString& file) {
  kept_.reset();
  auto settings = std::make_unique<QSettings>(file, QSettings::IniFormat);
  const QSize size = settings->value("size").toSize();
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize room = screen ? screen->availableGeometry().size() : QSize();
  // The layout's size is also the smallest; one larger than the screen could not be seen whole.
  if (size.isValid() && size.width() >= minimumSizeHint().width() && size.height() >= minimumSizeHint().height() &&
      size.width() <= room.width() && size.height() <= room.height())
    resize(size);
  if (settings->value("maximized").toString() == QLatin1String("true"))
    setWindowState(windowState() | Qt::WindowMaximized);
  bool isNumber = false;
  const double scale = settings->value("textScale").toDouble(&isNumber);
  if (isNumber && scale >= kSmallestTextScale && scale <= kLargestTextScale) {
    // The step whose scale is nearest the one kept.
    int nearest = 0;
    for (int step = kSmallestTextStep; step <= kLargestTextStep; ++step) {
      textStep_ = step;
      const double here = std::abs(TextScale() - scale);
      textStep_ = nearest;
      if (here < std::abs(TextScale() - scale)) nearest = step;
    }
    textStep_ = nearest;
    if (textStep_ != 0) ApplyTextScale();
  }
  kept_ = std::move(settings);
}

void ReaderWindow::KeepWindow() {
  if (!kept_ || !isVisible()) return;
  const bool maximised = isMaximized();
  Keep("maximized", maximised, false);
  if (!maximised && !isMinimized() && !isFullScreen()) Keep("size", size(), sizeHint());
}

void ReaderWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  KeepWindow();
}

void ReaderWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) KeepWindow();
}

void ReaderWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  if (queryUnloadHandler) RunHandler(queryUnloadHandler);
}

}  // namespace quorvix
