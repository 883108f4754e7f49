#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "test_folder.h"
#include "windows/fatal_error.h"
#include "windows/program.h"

namespace quorvix::testing {

// Runs `act` on the next modal dialog as soon as it is open.
inline void OnNextDialog(std::function<void(QDialog*)> act) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      act(dialog);
    }
  });
  timer->start();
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
  }
  void TearDown() override {
    program.reset();
    SetFatalErrorReporter(previous_);
  }
  Program& Start() {
    program = std::make_unique<Program>(folder.folders());
    program->Start();
    return *program;
  }

  TestFolder folder;
  std::unique_ptr<Program> program;
  std::vector<std::string> fatal;

 private:
  FatalErrorReporter previous_;
};

}  // namespace quorvix::testing
