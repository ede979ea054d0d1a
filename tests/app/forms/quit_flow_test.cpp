// The quit states as a table: each event from each state, with and without unsaved edits.
#include "app/forms/quit_flow.h"

#include <gtest/gtest.h>

namespace tavro::app::forms::quit {
namespace {

using S = QuitState;
using A = QuitAnswer;

// A step gives the next state and whether the window may close at once. A close during a save asks
// again if edits remain and goes through if none do. CloseNow and Closing let it through even with
// edits, because the decision has already been made.
TEST(QuitFlow, CloseRequestsAskOnlyOverUnsavedEdits) {
  struct Case {
    S from;
    bool modified;
    S to;
    bool close_now;
  };
  const Case cases[] = {
      {S::Idle, false, S::Idle, true},      {S::Idle, true, S::Asking, false},
      {S::Asking, true, S::Asking, false},  {S::Saving, true, S::Asking, false},
      {S::Saving, false, S::Saving, true},  {S::CloseNow, true, S::CloseNow, true},
      {S::Closing, true, S::Closing, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(to_string(c.from)) + (c.modified ? " modified" : " clean"));
    const auto step = on_close_request(c.from, c.modified);
    EXPECT_EQ(step.state, c.to);
    EXPECT_EQ(step.close_now, c.close_now);
  }
}

// Unlike a close request, this gives just a state: without edits it is CloseNow, which on_frame
// then turns into Closing.
TEST(QuitFlow, QuitRequestsAskOrCloseByTheEdits) {
  for (S from : {S::Idle, S::Asking, S::Saving}) {
    EXPECT_EQ(on_quit_request(from, true), S::Asking);
    EXPECT_EQ(on_quit_request(from, false), S::CloseNow);
  }
  // Once closing is decided, edits do not bring the question back.
  EXPECT_EQ(on_quit_request(S::CloseNow, true), S::CloseNow);
  EXPECT_EQ(on_quit_request(S::Closing, true), S::Closing);
}

TEST(QuitFlow, AnswersOfTheQuestion) {
  struct Case {
    A answer;
    // Tells whether the save really began. If it did not, SaveAndQuit stays at Asking, so the
    // program does not quit with the edits unsaved.
    bool started;
    S to;
  };
  const Case cases[] = {
      {A::Cancel, false, S::Idle},       {A::DiscardAndQuit, false, S::CloseNow},
      {A::SaveAndQuit, true, S::Saving}, {A::SaveAndQuit, false, S::Asking},
      {A::None, false, S::Asking},
  };
  for (const auto& c : cases) EXPECT_EQ(on_answer(S::Asking, c.answer, c.started), c.to);
  // Answers count only while the question asks.
  EXPECT_EQ(on_answer(S::Idle, A::DiscardAndQuit, false), S::Idle);
  EXPECT_EQ(on_answer(S::Saving, A::Cancel, false), S::Saving);
}

TEST(QuitFlow, TheSaveClosesOnlyWhenTheFileHoldsEveryEdit) {
  EXPECT_EQ(on_save_finished(S::Saving, true), S::CloseNow);
  EXPECT_EQ(on_save_finished(S::Saving, false), S::Asking);  // failed, edited meanwhile, replaced
  // A save can end when the quit flow is not waiting for it, such as an ordinary save from Idle;
  // its outcome then changes nothing.
  for (S other : {S::Idle, S::Asking, S::CloseNow, S::Closing}) {
    EXPECT_EQ(on_save_finished(other, true), other);
    EXPECT_EQ(on_save_finished(other, false), other);
  }
}

TEST(QuitFlow, CloseNowIsSentOnTheNextFrame) {
  EXPECT_EQ(on_frame(S::CloseNow), S::Closing);
  // Closing maps to itself, so CloseNow lasts for one frame and is not entered again from here.
  for (S other : {S::Idle, S::Asking, S::Saving, S::Closing}) EXPECT_EQ(on_frame(other), other);
}

}  // namespace
}  // namespace tavro::app::forms::quit
