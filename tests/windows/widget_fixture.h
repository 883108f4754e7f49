#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "design_layout.h"
#include "test_folder.h"
#include "windows/fatal_error.h"
#include "windows/program.h"
#include "windows/text_box.h"

namespace quorvix::testing {

// The polls of OnNextDialog still waiting for their dialog.
inline std::vector<QTimer*>& PendingDialogPolls() {
  static std::vector<QTimer*> polls;
  return polls;
}

inline void EndDialogPoll(QTimer* poll) {
  std::erase(PendingDialogPolls(), poll);
  poll->stop();
  poll->deleteLater();
}

// Runs `act` on the next modal dialog as soon as it is open. A dialog that does not
// open within five seconds, or before the test ends, is a failure of that test.
inline void OnNextDialog(std::function<void(QDialog*)> act) {
  auto* poll = new QTimer;
  poll->setInterval(5);
  QElapsedTimer waited;
  waited.start();
  QObject::connect(poll, &QTimer::timeout, [poll, act, waited] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      EndDialogPoll(poll);
      act(dialog);
    } else if (waited.hasExpired(5000)) {
      EndDialogPoll(poll);
      ADD_FAILURE() << "no dialog opened within five seconds";
    }
  });
  PendingDialogPolls().push_back(poll);
  poll->start();
}

// Ends the polls still waiting, so that none fires in a later test.
inline void EndPendingDialogPolls() {
  while (!PendingDialogPolls().empty()) {
    EndDialogPoll(PendingDialogPolls().back());
    ADD_FAILURE() << "a dialog the test waited for did not open";
  }
}

// The controls of `window` as the design gives them: kind, rectangle, colours, font,
// stacking (an earlier row above a later one wherever they overlap) and tab order.
inline void ExpectDesignLayout(QWidget* window, const std::vector<DesignControl>& rows) {
  std::vector<QWidget*> controls;
  for (const DesignControl& row : rows) {
    SCOPED_TRACE(row.name);
    auto* w = window->findChild<QWidget*>(row.name);
    ASSERT_NE(w, nullptr);
    controls.push_back(w);
    switch (row.kind) {
      case DesignKind::TextBox: EXPECT_NE(qobject_cast<TextBox*>(w), nullptr); break;
      case DesignKind::Button: EXPECT_NE(qobject_cast<QPushButton*>(w), nullptr); break;
      case DesignKind::Label: EXPECT_NE(qobject_cast<QLabel*>(w), nullptr); break;
    }
    EXPECT_EQ(w->geometry(), DesignPixels(row));
    if (row.background) {
      EXPECT_EQ(w->palette().color(QPalette::Window), *row.background);
    }
    if (row.text) {
      EXPECT_EQ(w->palette().color(QPalette::WindowText), *row.text);
      EXPECT_EQ(w->palette().color(QPalette::Text), *row.text);
    }
    if (row.font) {
      EXPECT_EQ(w->font().family().toStdString(), row.font->family);
      EXPECT_DOUBLE_EQ(w->font().pointSizeF(), row.font->points);
      EXPECT_EQ(w->font().bold(), row.font->bold);
    }
    EXPECT_EQ(static_cast<bool>(w->focusPolicy() & Qt::TabFocus), row.tab >= 0);
  }
  ASSERT_EQ(controls.size(), rows.size());
  const QObjectList siblings = controls.front()->parentWidget()->children();
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = i + 1; j < rows.size(); ++j)
      if (controls[i]->geometry().intersects(controls[j]->geometry())) {
        EXPECT_GT(siblings.indexOf(controls[i]), siblings.indexOf(controls[j]))
            << rows[i].name << " lies over " << rows[j].name;
      }
  // Tab goes from each stop to the next in the numbering, and from the last to the first.
  std::vector<std::pair<int, QWidget*>> stops;
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].tab >= 0) stops.emplace_back(rows[i].tab, controls[i]);
  std::sort(stops.begin(), stops.end());
  for (std::size_t i = 0; i < stops.size(); ++i) {
    QWidget* next = stops[i].second;
    do next = next->nextInFocusChain();
    while (!(next->focusPolicy() & Qt::TabFocus));
    EXPECT_EQ(next, stops[(i + 1) % stops.size()].second) << "after " << stops[i].second->objectName().toStdString();
  }
}

// Runs the event loop, doing `act` first, and returns the status it ends with; 99 when
// nothing ends it within five seconds.
inline int ExitStatusOf(std::function<void()> act) {
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  guard.start(5000);
  QTimer::singleShot(0, std::move(act));
  return QApplication::exec();
}

// A program started on a folder of fixture files, with fatal errors collected
// instead of shown.
class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = SetFatalErrorReporter([this](const std::string& m) { fatal.push_back(m); });
    // The settings a run keeps go to this test's own folder.
    ASSERT_TRUE(config.isValid());
    previousConfig_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  }
  void TearDown() override {
    EndPendingDialogPolls();
    program.reset();
    SetFatalErrorReporter(previous_);
    qputenv("XDG_CONFIG_HOME", previousConfig_);
  }
  Program& Start() {
    program = std::make_unique<Program>(folder.Folders());
    program->Start();
    return *program;
  }
  // Fatal errors from here on are reported as the program itself reports them.
  void ReportFatalErrorsAsTheProgramDoes() { SetFatalErrorReporter(previous_); }

  TestFolder folder;
  QTemporaryDir config;
  std::unique_ptr<Program> program;
  std::vector<std::string> fatal;

 private:
  FatalErrorReporter previous_;
  QByteArray previousConfig_;
};

}  // namespace quorvix::testing
