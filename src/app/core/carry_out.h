#pragma once
// app/core/carry_out.h: how the App carries out each kind of command (command.h), one overload a
// kind; `Core::apply` picks the overload of the command's alternative. Each overload sits beside
// the part of the App it drives.
//
// For the App's own folder only: the interface hands commands to a sink and never calls these.
//
//   carry_out(app, command::SelectNode{node});
#include "app/core/command.h"

namespace tavro::app::core {

class Core;

// the command table (app_apply.cpp)
void carry_out(Core& app, const command::Plain& c);
void carry_out(Core& app, const command::Zoom& c);
void carry_out(Core& app, const command::PlayAs& c);
void carry_out(Core& app, const command::StandardLayout& c);
void carry_out(Core& app, const command::SelectTool& c);
void carry_out(Core& app, const command::Area& c);
void carry_out(Core& app, const command::EngineSetup& c);
void carry_out(Core& app, const command::Perform& c);

// the settings and the notices (app_apply.cpp)
void carry_out(Core& app, const command::ReplaceSettings& c);
void carry_out(Core& app, const command::PostNotice& c);

// the game and the current node, findings, the engine, the panels and the board (app_apply.cpp)
void carry_out(Core& app, const command::SelectNode& c);
void carry_out(Core& app, const command::PlayAt& c);
void carry_out(Core& app, const command::EditStructure& c);
void carry_out(Core& app, const command::ApplyGameInfo& c);
void carry_out(Core& app, const command::AddLineAsVariation& c);
void carry_out(Core& app, const command::ToggleCollapse& c);
void carry_out(Core& app, const command::JumpToFinding& c);
void carry_out(Core& app, const command::GoToFinding& c);
void carry_out(Core& app, const command::ApplyFindingsFilter& c);
void carry_out(Core& app, const command::RunStatusAction& c);  // status_action.cpp
void carry_out(Core& app, const command::RequestLine& c);
void carry_out(Core& app, const command::SyncCommentEditor& c);
void carry_out(Core& app, const command::CommitNote& c);
void carry_out(Core& app, const command::CommitTitle& c);
void carry_out(Core& app, const command::EndTyping& c);
void carry_out(Core& app, const command::FlushNodeProps& c);
void carry_out(Core& app, const command::ApplyPropEdit& c);
void carry_out(Core& app, const command::PrepareCoach& c);
void carry_out(Core& app, const command::CoachAfterDraw& c);
void carry_out(Core& app, const command::CommitTextBox& c);

// the menus, the status and its overlays (carry_out_status.cpp)
void carry_out(Core& app, const command::OpenRecord& c);
void carry_out(Core& app, const command::ShowPanel& c);
void carry_out(Core& app, const command::RestoreSavedLayout& c);
void carry_out(Core& app, const command::ReinsertSavedLayout& c);
void carry_out(Core& app, const command::PostActionNotice& c);
void carry_out(Core& app, const command::ExpireNotices& c);
void carry_out(Core& app, const command::NoticeCardsSeen& c);
void carry_out(Core& app, const command::RunInstallAction& c);
void carry_out(Core& app, const command::InstallReadyShown& c);
void carry_out(Core& app, const command::CheckComputerAgain& c);

// the Settings, Engine & Model and First Run windows (carry_out_setup_windows.cpp)
void carry_out(Core& app, const command::SetSettingsTab& c);
void carry_out(Core& app, const command::SetThemePreview& c);
void carry_out(Core& app, const command::GatherEngineFacts& c);
void carry_out(Core& app, const command::RunSetupAction& c);
void carry_out(Core& app, const command::AnswerFirstRun& c);

// the board's pointer (carry_out_panels.cpp, board_input.cpp)
void carry_out(Core& app, const command::BoardClick& c);
void carry_out(Core& app, const command::BoardDrag& c);
void carry_out(Core& app, const command::BoardSecondaryClick& c);
void carry_out(Core& app, const command::EndUnseenBoardDrag& c);

// the board areas, the tool shelf, the panels' forms and caches, the dock (carry_out_panels.cpp)
void carry_out(Core& app, const command::SetKeyBoard& c);
void carry_out(Core& app, const command::UpdateTextBox& c);
void carry_out(Core& app, const command::SetLabelText& c);
void carry_out(Core& app, const command::SetCountButton& c);
void carry_out(Core& app, const command::SetCountHover& c);
void carry_out(Core& app, const command::QueueRegionTransform& c);
void carry_out(Core& app, const command::SetDrawColor& c);
void carry_out(Core& app, const command::SetGameInfoForm& c);
void carry_out(Core& app, const command::SetCommentBoxes& c);
void carry_out(Core& app, const command::FollowPropsNode& c);
void carry_out(Core& app, const command::SetPropsPanel& c);
void carry_out(Core& app, const command::RefreshTreeLayout& c);
void carry_out(Core& app, const command::RefreshLineFindings& c);
void carry_out(Core& app, const command::ApplyAreaOutcome& c);
void carry_out(Core& app, const command::TargetArea& c);
void carry_out(Core& app, const command::SetDragSource& c);
void carry_out(Core& app, const command::SetLaidOut& c);
void carry_out(Core& app, const command::DragSplit& c);
void carry_out(Core& app, const command::RecordLayoutChange& c);
void carry_out(Core& app, const command::RestoreMaximizedArea& c);
void carry_out(Core& app, const command::SetAreaGesture& c);
void carry_out(Core& app, const command::DropArea& c);
void carry_out(Core& app, const command::EndPanelFlash& c);
void carry_out(Core& app, const command::StoreImage& c);
// the auxiliary windows and questions (carry_out_windows.cpp; the file browser's edit,
// carry_out_browser.cpp)
void carry_out(Core& app, const command::AnswerReplace& c);
void carry_out(Core& app, const command::AnswerDiscard& c);
void carry_out(Core& app, const command::SetLayoutSwitchName& c);
void carry_out(Core& app, const command::AnswerLayoutSwitch& c);
void carry_out(Core& app, const command::SetUrlText& c);
void carry_out(Core& app, const command::TakeUrlFocus& c);
void carry_out(Core& app, const command::SetNewGameForm& c);
void carry_out(Core& app, const command::CreateNewGame& c);
void carry_out(Core& app, const command::Reanalyze& c);
void carry_out(Core& app, const command::SetLayoutsName& c);
void carry_out(Core& app, const command::RunLayoutsRequests& c);

// the welcome screen, the find bar and the Count window (carry_out_windows.cpp)
void carry_out(Core& app, const command::SetWelcomeChoices& c);
void carry_out(Core& app, const command::FinishWelcome& c);
void carry_out(Core& app, const command::FindBarStart& c);
void carry_out(Core& app, const command::FindBarQuery& c);
void carry_out(Core& app, const command::FindBarAnswer& c);
void carry_out(Core& app, const command::SetCountChoice& c);
void carry_out(Core& app, const command::ApplyAreaActions& c);

// the window's frame (carry_out_frame.cpp)
void carry_out(Core& app, const command::OpenDropped& c);
void carry_out(Core& app, const command::DropText& c);
void carry_out(Core& app, const command::AnswerQuit& c);
void carry_out(Core& app, const command::WriteBackLayouts& c);
void carry_out(Core& app, const command::ClosePopout& c);
void carry_out(Core& app, const command::PopoutsPlaced& c);
void carry_out(Core& app, const command::PopoutShownAt& c);

// the documented scenes (scenes.cpp)
void carry_out(Core& app, const command::PrepareScenes& c);
void carry_out(Core& app, const command::StageScene& c);

}  // namespace tavro::app::core
