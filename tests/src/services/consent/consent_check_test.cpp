// The consent check at start, played through: what the SDK says, what the dialog shows, what the
// player answers, what is stored and what the subscribers hear.
#include "src/services/consent/consent_check.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "src/core/util/player_prefs.h"
#include "src/services/consent/gdpr.h"
#include "src/services/consent/gdpr_dialog.h"
#include "tests/src/support/game_fixture.h"

namespace wordwheel::testing {
namespace {

using engine::RuntimePlatform;

// The ad SDK's consent side: a status, and a Union answer the test gives when it likes.
class FakeConsentSdk : public ConsentSdk {
 public:
  ConsentStatus GetConsentStatus() override { return status; }
  // Keeps the new status as a real SDK would, and also logs it, so a test can tell a settled
  // answer from a status it set itself.
  void UpdateConsentStatus(ConsentStatus s) override {
    status = s;
    updates.push_back(s);
  }
  // Only stores the answer function, so the test decides when the reply comes, if at all. The
  // count shows whether the check asked.
  void CheckIsEuropeanUnion(UnionAnswer answer) override {
    ++union_questions;
    pending = std::move(answer);
  }
  // A failed ASSERT leaves only this helper and not the calling test, but the empty function is
  // then not called.
  void AnswerUnion(bool in_union) {
    ASSERT_TRUE(pending) << "the check did not ask";
    // The function is moved out and the member emptied before the call, so an answer cannot be
    // given twice and a new question asked from inside it would not be overwritten. A moved-from
    // std::function is not sure to be empty, hence the explicit null.
    auto answer = std::move(pending);
    pending = nullptr;
    answer(in_union, "test");
  }

  ConsentStatus status = ConsentStatus::Unknown;
  std::vector<ConsentStatus> updates;
  int union_questions = 0;
  UnionAnswer pending;
};

class ConsentCheckTest : public GameFixture {
 protected:
  // Starts the game on `platform` with the fake as the ad SDK's consent side and a subscriber of
  // our own. The ad front end runs the check when it starts; a scene without one gets the check
  // run here, as the front end would.
  void StartAndCheck(RuntimePlatform platform) {
    application.platform = platform;
    Start();
    // The world exists only after Start, and components start in the first Step, so the fake and
    // the subscriber have to go in between. A subscriber added after the broadcast would hear
    // nothing.
    world->provide<ConsentSdk>(sdk);
    heard.clear();
    GDPR::AddCallback([this](bool consent) { heard.push_back(consent); });
    Step();
    // A broadcast or a Union question shows that the check has already run. Running it again would
    // add a second entry to heard or a second question.
    if (heard.empty() && sdk.union_questions == 0) ConsentCheck::Run(sdk);
    RunSeconds(0.5);
  }
  engine::GameObject* Dialog() { return Find("GDPRDialog"); }
  GDPRDialog* DialogComponent() {
    engine::GameObject* d = Dialog();
    // Null when no dialog is open, so callers that go on to use the component check for it first.
    return d ? d->get_component<GDPRDialog>() : nullptr;
  }
  bool ViewShown(const char* name) {
    engine::GameObject* view = Find(std::string("GDPRDialog/Board/") + name);
    // False also when there is no dialog at all, so a false alone does not prove that the other
    // text is showing.
    return view && view->active_self();
  }
  // The table is read as a game asset, so it has to be written before StartAndCheck.
  void WritePermissions(const std::string& text) { WriteData("GDPRPermissions", text); }

  FakeConsentSdk sdk;
  std::vector<bool> heard;
};

TEST_F(ConsentCheckTest, ASettledStatusIsBroadcastAtOnceWithoutAskingAnything) {
  for (auto [status, expected] :
       {std::pair{ConsentStatus::Accepted, true}, std::pair{ConsentStatus::Declined, false}}) {
    // A new fake for each round, as the updates, the question count and a pending answer would
    // otherwise carry over.
    sdk = FakeConsentSdk();
    sdk.status = status;
    StartAndCheck(RuntimePlatform::Android);
    EXPECT_EQ(heard, std::vector<bool>{expected});
    EXPECT_EQ(sdk.union_questions, 0);
    Step();
    EXPECT_EQ(Dialog(), nullptr);
  }
}

TEST_F(ConsentCheckTest, OutsideTheUnionTheStatusIsReadAgainWhenTheAnswerComes) {
  struct Case {
    ConsentStatus at_start;
    ConsentStatus by_the_answer;
    bool expected;
  };
  const Case cases[] = {
      {ConsentStatus::Unknown, ConsentStatus::Unknown, false},
      {ConsentStatus::Failed, ConsentStatus::Failed, false},
      {ConsentStatus::Unknown, ConsentStatus::Accepted, true},
      {ConsentStatus::Failed, ConsentStatus::Declined, false},
  };
  for (const Case& c : cases) {
    sdk = FakeConsentSdk();
    sdk.status = c.at_start;
    StartAndCheck(RuntimePlatform::Android);
    EXPECT_TRUE(heard.empty()) << "nothing is broadcast before the Union answer";
    RunSeconds(2);
    EXPECT_TRUE(heard.empty());
    // The status changes while the question is open. In the third case it was Unknown when the
    // check asked and is Accepted by now, and true is broadcast, so the check must not use the
    // value it read at the start. Anything but Accepted gives false.
    sdk.status = c.by_the_answer;
    sdk.AnswerUnion(false);
    EXPECT_EQ(heard, std::vector<bool>{c.expected});
    EXPECT_TRUE(sdk.updates.empty()) << "the check settles nothing outside the Union";
    Step();
    EXPECT_EQ(Dialog(), nullptr);
  }
}

TEST_F(ConsentCheckTest, WithoutAUnionAnswerNothingIsEverBroadcast) {
  StartAndCheck(RuntimePlatform::Android);
  // Half a minute of frames shows that the check has no time limit after which it would decide by
  // itself.
  RunSeconds(30);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(sdk.union_questions, 1);
}

TEST_F(ConsentCheckTest, TheFirstDialogStartsWithTheToggleOnAndANoIsStoredSettledAndBroadcast) {
  StartAndCheck(RuntimePlatform::Android);
  sdk.AnswerUnion(true);
  ASSERT_NE(DialogComponent(), nullptr);
  EXPECT_TRUE(ViewShown("androidView"));
  EXPECT_FALSE(ViewShown("iosView"));
  EXPECT_TRUE(DialogComponent()->dontShowToggle->is_on());
  EXPECT_TRUE(heard.empty()) << "the broadcast waits for the answer";

  RunSeconds(0.5);
  Tap("GDPRDialog/Board/No");
  // Both stored values are the words "True" and "False". The toggle is stored whatever the answer
  // was, so a No with the toggle left on is also remembered as not to be asked again.
  EXPECT_EQ(PlayerPrefs::GetString(GDPRDialog::kResultKey), "False");
  EXPECT_EQ(PlayerPrefs::GetString(GDPRDialog::kDontShowAgainKey), "True");
  EXPECT_EQ(sdk.updates, std::vector<ConsentStatus>{ConsentStatus::Declined});
  EXPECT_EQ(heard, std::vector<bool>{false});
  EXPECT_EQ(Dialog(), nullptr) << "the dialog is gone once answered";
}

TEST_F(ConsentCheckTest, OnIPhoneTheIPhoneTextIsShownAndAYesAcceptsWithTheToggleAsThePlayerLeftIt) {
  StartAndCheck(RuntimePlatform::IPhonePlayer);
  sdk.AnswerUnion(true);
  EXPECT_TRUE(ViewShown("iosView"));
  EXPECT_FALSE(ViewShown("androidView"));
  RunSeconds(0.5);
  // The toggle starts on, so one tap switches it off. The answer after it has to store the toggle
  // as it stands then.
  Tap("GDPRDialog/Board/DontShow");
  EXPECT_FALSE(DialogComponent()->dontShowToggle->is_on());
  Tap("GDPRDialog/Board/Yes");
  EXPECT_EQ(PlayerPrefs::GetString(GDPRDialog::kResultKey), "True");
  EXPECT_EQ(PlayerPrefs::GetString(GDPRDialog::kDontShowAgainKey), "False");
  EXPECT_EQ(sdk.updates, std::vector<ConsentStatus>{ConsentStatus::Accepted});
  EXPECT_EQ(heard, std::vector<bool>{true});

  // Next start, status still unsettled on the SDK's side: the dialog comes back, toggle as stored.
  sdk.status = ConsentStatus::Unknown;
  // The stored settings survive the restart and only the SDK's status was put back. With "False"
  // under the don't-show key the dialog waits for the player again instead of closing.
  StartAndCheck(RuntimePlatform::IPhonePlayer);
  sdk.AnswerUnion(true);
  ASSERT_NE(DialogComponent(), nullptr);
  EXPECT_FALSE(DialogComponent()->dontShowToggle->is_on());
}

TEST_F(ConsentCheckTest, AfterDontShowAgainTheDialogClosesAtOnceWithTheStoredAnswer) {
  struct Case {
    const char* stored_result;  // null: never answered
    bool expected;
  };
  for (const Case& c : {Case{nullptr, true}, Case{"False", false}, Case{"True", true}}) {
    // The stored answer of the round before has to go, or the case that was never answered would
    // not be one.
    settings.delete_all();
    PlayerPrefs::SetString(GDPRDialog::kDontShowAgainKey, "True");
    if (c.stored_result) PlayerPrefs::SetString(GDPRDialog::kResultKey, c.stored_result);
    sdk = FakeConsentSdk();
    StartAndCheck(RuntimePlatform::Android);
    sdk.AnswerUnion(true);
    // The dialog closes while it is being opened, so the broadcast is heard before another frame
    // runs. A missing stored answer counts as a yes, which is why the null case expects true.
    EXPECT_EQ(heard, std::vector<bool>{c.expected}) << (c.stored_result ? c.stored_result : "never answered");
    EXPECT_EQ(sdk.updates,
              std::vector<ConsentStatus>{c.expected ? ConsentStatus::Accepted : ConsentStatus::Declined});
    EXPECT_EQ(PlayerPrefs::GetString(GDPRDialog::kDontShowAgainKey), "True") << "the template's toggle is on";
    // Destroying an object takes effect at the end of a frame, so the dialog is looked for only
    // after a Step.
    Step();
    EXPECT_EQ(Dialog(), nullptr);
  }
}

TEST_F(ConsentCheckTest, TheDesktopClosesTheDialogAtOnceAndTheEditorShowsOneOfTheTwoTexts) {
  StartAndCheck(RuntimePlatform::Other);
  sdk.AnswerUnion(true);
  // With nothing stored, the desktop's automatic close also gives consent, like the never-answered
  // case on a phone.
  EXPECT_EQ(heard, std::vector<bool>{true});
  Step();
  EXPECT_EQ(Dialog(), nullptr);

  settings.delete_all();
  sdk = FakeConsentSdk();
  StartAndCheck(RuntimePlatform::Editor);
  sdk.AnswerUnion(true);
  // Unequal means that exactly one of the two is shown. Which one is left to chance, so the test
  // does not name it.
  EXPECT_NE(ViewShown("androidView"), ViewShown("iosView"));
  EXPECT_TRUE(heard.empty());
}

TEST_F(ConsentCheckTest, PermissionRowsAreMadeFromTheTableInFileOrderAndTheListComesBackOn) {
  // Fields are separated by tabs. The second line makes no row, the quotes around a field are
  // dropped, and the doubled backslash puts a backslash and an n into the file, which the reader
  // turns into a real line break. Three lines therefore give two rows.
  WritePermissions("Data\tWho\tWhy\nskipped\tline\n\"Install id\"\tAds\t\"fit ads,\\ncount them\"\n");
  StartAndCheck(RuntimePlatform::Android);
  sdk.AnswerUnion(true);
  engine::GameObject* rows = Find("GDPRDialog/Board/Rows");
  ASSERT_NE(rows, nullptr);
  ASSERT_EQ(rows->child_count(), 2);
  const auto texts = [&](int i) {
    auto* row = rows->child(i).get_component<PermissionRow>();
    return std::vector<std::string>{row->info1->text(), row->info2->text(), row->info3->text()};
  };
  EXPECT_EQ(texts(0), (std::vector<std::string>{"Data", "Who", "Why"}));
  EXPECT_EQ(texts(1), (std::vector<std::string>{"Install id", "Ads", "fit ads,\ncount them"}));
  EXPECT_TRUE(rows->child(0).active_self());
  EXPECT_TRUE(rows->child(1).active_self());
  // The list is switched off and on again over frames, so it is looked at only once that is surely
  // over.
  Step(3);
  EXPECT_TRUE(rows->active_self()) << "the list is switched off for a frame and back on";
}

TEST_F(ConsentCheckTest, WithoutAPermissionTableTheDialogHasNoRows) {
  StartAndCheck(RuntimePlatform::Android);  // the fixture's assets have no table
  sdk.AnswerUnion(true);
  engine::GameObject* rows = Find("GDPRDialog/Board/Rows");
  ASSERT_NE(rows, nullptr);
  // The list object itself is still there, just empty, so a missing table does not keep the dialog
  // from opening.
  EXPECT_EQ(rows->child_count(), 0);
}

TEST_F(ConsentCheckTest, TwoAnswersInOneFrameAreOneAnswer) {
  StartAndCheck(RuntimePlatform::Android);
  sdk.AnswerUnion(true);
  GDPRDialog* dialog = DialogComponent();
  ASSERT_NE(dialog, nullptr);
  // The methods are called directly, as two buttons pressed in the same frame would do. The first
  // answer has to mark the dialog as done, or the No would overwrite the stored result and
  // broadcast a second time.
  dialog->Yes();
  dialog->No();  // the object goes at the end of the frame; its buttons still answer until then
  EXPECT_EQ(heard, std::vector<bool>{true});
  EXPECT_EQ(sdk.updates.size(), 1u);
  EXPECT_EQ(PlayerPrefs::GetString(GDPRDialog::kResultKey), "True");
}

TEST_F(ConsentCheckTest, AFailingSubscriberIsLoggedAndTheOthersStillHearOnce) {
  sdk.status = ConsentStatus::Accepted;
  application.platform = RuntimePlatform::Android;
  Start();
  // The first frame is over before anyone subscribes, so a broadcast made by the start itself
  // cannot reach these subscribers. The one under test is the explicit Run below.
  Step();
  std::vector<std::string> order;
  GDPR::AddCallback([&](bool) { order.push_back("ads"); });
  // The failing subscriber sits in the middle on purpose: the one before it shows the order, and
  // the one after it shows that the broadcast goes on with the right value.
  GDPR::AddCallback([&](bool) -> void { throw std::runtime_error("analytics would not start"); });
  GDPR::AddCallback([&](bool consent) { order.push_back(consent ? "third:true" : "third:false"); });
  ConsentCheck::Run(sdk);
  EXPECT_EQ(order, (std::vector<std::string>{"ads", "third:true"}));
  EXPECT_EQ(lines.count(engine::LogLevel::Exception), 1);
  EXPECT_TRUE(lines.contains("analytics would not start"));
  // A subscriber joining after the broadcast is not called.
  bool late = false;
  GDPR::AddCallback([&](bool) { late = true; });
  RunSeconds(1);
  EXPECT_FALSE(late);
}

TEST_F(ConsentCheckTest, WithNoDialogToAskWithConsentIsTakenAsNotGiven) {
  StartAndCheck(RuntimePlatform::Android);
  // The template is looked up when the Union answer comes, so removing it after the question is
  // early enough.
  ConsentCheck::SetDialogTemplate(nullptr);
  sdk.AnswerUnion(true);
  EXPECT_EQ(heard, std::vector<bool>{false});
  // Nothing is reported to the SDK, so its status stays Unknown. The false holds for this run
  // only, and the player can still be asked later.
  EXPECT_TRUE(sdk.updates.empty()) << "the next start asks again";
  EXPECT_TRUE(lines.contains("no dialog to ask the player with"));
}

TEST_F(ConsentCheckTest, TheEditorShowsEitherTextWithTheWorldsChance) {
  bool saw_android = false, saw_ios = false;
  // Up to sixteen worlds are started, stopping once both texts have been seen. The seeds are
  // fixed, so the outcome is the same in each run of the test.
  for (std::uint64_t seed = 1; seed <= 16 && !(saw_android && saw_ios); ++seed) {
    settings.delete_all();
    sdk = FakeConsentSdk();
    application.platform = RuntimePlatform::Editor;
    Start();
    engine::Random chance(seed);
    // The seeded generator has to be in place before the dialog opens, because the text is picked
    // from it then.
    world->provide<engine::Random>(chance);
    world->provide<ConsentSdk>(sdk);
    Step();
    // As in StartAndCheck, the check is run by hand only if the start did not already ask. Without
    // a question AnswerUnion would fail.
    if (sdk.union_questions == 0) ConsentCheck::Run(sdk);
    sdk.AnswerUnion(true);
    ASSERT_NE(ViewShown("androidView"), ViewShown("iosView")) << seed;
    saw_android |= ViewShown("androidView");
    saw_ios |= ViewShown("iosView");
    world.reset();  // before the chance it was given goes
  }
  EXPECT_TRUE(saw_android);
  EXPECT_TRUE(saw_ios);
}

}  // namespace
}  // namespace wordwheel::testing
