/*
 * Passes commands, events and frames on to the contribute controller, which reaches the open game
 * through an OpenDocument built for that one call. The two halves meet in `awaiting_`:
 * open_live_game sets it to the id of the game it offers, and settle_pending_follow clears it once
 * the document carries that id or the arrival no longer waits. The calls that need the controller
 * return early before start and after drop. The feed goes out separately, from publish_feed, when
 * the controller has marked it dirty.
 */
#include "app/training/training.h"

#include <memory>
#include <utility>
#include <variant>

#include "base/log.h"
#include "contribute/config.h"
#include "review/merge.h"

namespace tavro::app::training {

namespace {
constexpr std::string_view TRAINING_TARGET = "tavro_app::app::training";
}  // namespace

// ---- the open document ---------------------------------------------------------------------

std::optional<std::string> OpenDocument::followed_id() const { return needs_.document.training_id; }

void OpenDocument::stop_following() { needs_.document.training_id.reset(); }

game::Game& OpenDocument::game() { return needs_.game(); }

game::NodeKey OpenDocument::current_node() const { return needs_.current_node(); }

void OpenDocument::select_node(game::NodeKey node) { needs_.select_node(node); }

void OpenDocument::store_turn_analysis(game::NodeKey node, const engine::AnalysisResponse& answer) {
  const auto& g = needs_.game();
  // An answer may name a node no longer attached to the tree; it is dropped before the key is used
  // for any lookup.
  if (!g.is_attached(node)) return;
  review::AnswerRequest req;
  req.node = node;
  req.answer = review::answer_from_engine(answer);
  req.visits = req.answer.root_info ? static_cast<std::uint32_t>(req.answer.root_info->visits) : 0;
  req.parent = g.parent(node);
  // A node without a move leaves req.move unset, while a move without a point is a pass; the two
  // must stay distinct.
  if (const auto& m = g.node(node).move) {
    req.move = m->point ? review::Vertex::at(m->point->x, m->point->y) : review::Vertex::pass();
  }
  req.width = g.width();
  req.height = g.height();
  req.origin = review::AnalysisOrigin::Attached;
  auto& store = needs_.store();
  // Storing the answer can hand back an update for the parent, which is applied second and only
  // while that parent is still attached.
  auto parent_update = review::apply_answer(store, req);
  if (parent_update && g.is_attached(parent_update->parent)) {
    review::apply_parent_update(store, *parent_update);
  }
}

void OpenDocument::mark_changed() {
  needs_.mark_game_changed();
  ++needs_.document.analysis_revision;
}

// True for an arrival of any kind, not only a training game.
bool OpenDocument::replacement_pending() const { return needs_.waiting_arrival() != nullptr; }

void OpenDocument::open_live_game(game::Game snapshot, const std::string& id,
                                  const contribute::DisplayOrigin& origin) {
  auto record = std::make_shared<files::OpenedRecord>(
      files::OpenedRecord{std::move(snapshot), {}, {}, 0, sgf::RecordFormat::SGF, {}, {}});
  // Set before the offer because offer_game may apply the game at once, and the settle below needs
  // the id to recognise it. A later live game overwrites an id still waiting.
  room_.awaiting_ = id;
  needs_.offer_game(std::move(record),
                    files::incoming::Training{origin.server, origin.black, origin.white, id});
  // An offer applied at once starts following here, so begin_following enters the controller again
  // while its own call to this method is still running.
  room_.settle_pending_follow(needs_);
}

void OpenDocument::open_record(contribute::LoadedRecord record,
                               const contribute::DisplayOrigin& origin) {
  if (!record) {
    base::log::warn(TRAINING_TARGET, "a finished training game arrived without its record");
    return;
  }
  // This arrival carries no id, so a finished game is shown without being followed.
  needs_.offer_game(std::move(record),
                    files::incoming::Server{origin.server, origin.black, origin.white});
}

void OpenDocument::error_notice(const std::string& text) {
  needs_.notices.error(notices::words(text));
}

// ---- the room ------------------------------------------------------------------------------

Training::Training() = default;
Training::~Training() = default;

// The result points at `document` and refers to the settings, so it must not outlive either;
// callers keep it within the one call.
contribute::TrainingApp Training::app_of(const Needs& needs, OpenDocument& document) {
  return contribute::TrainingApp{needs.settings.contribute, needs.data_root,
                                 contribute::default_run_tools(needs.settings.engine.executable),
                                 &document};
}

void Training::start(const Needs& needs) {
  // This form dereferences needs.runtime, which is null by default, so it must be set here.
  auto services = contribute::runtime_services(*needs.runtime, needs.sender, needs.credentials);
  // A finished training game is read as any record file is opened; the record travels shared
  // (it cannot be copied).
  services.load_record = needs.load_record;
  start(std::move(services));
}

void Training::start(contribute::TrainingServices services) {
  controller_ = std::make_unique<contribute::Training>(std::move(services));
}

void Training::read_stored_account(const Needs& needs) {
  if (!controller_) return;
  OpenDocument document(*this, needs);
  controller_->read_stored_account(app_of(needs, document));
}

void Training::apply(const SignIn& c, const Needs& needs) {
  if (!controller_) return;
  OpenDocument document(*this, needs);
  auto app = app_of(needs, document);
  // sign_in zeroes the copy it is handed; the command's own goes with the command.
  controller_->sign_in(app, c.name, c.password.text());
}

void Training::apply(const SignOut& /*c*/, const Needs& needs) {
  if (!controller_) return;
  OpenDocument document(*this, needs);
  auto app = app_of(needs, document);
  controller_->sign_out(app);
}

void Training::apply(const SetChoices& c, const Needs& needs) {
  // The edits are written back even without a controller; only deciding the run again needs one.
  const bool redecide = contribute::tab::write_back(needs.settings.contribute, c.before, c.shown);
  if (!redecide || !controller_) return;
  OpenDocument document(*this, needs);
  auto app = app_of(needs, document);
  controller_->update_run(app);
}

void Training::apply(const OpenGame& c, const Needs& needs) {
  if (!controller_) return;
  OpenDocument document(*this, needs);
  auto app = app_of(needs, document);
  controller_->handle_event(app, contribute::training_event::OpenGame{c.id});
}

void Training::apply(const Switch& c, const Needs& needs) {
  if (!controller_) return;
  OpenDocument document(*this, needs);
  auto app = app_of(needs, document);
  if (c.on) {
    // app.contribute refers to the App's own settings, so this changes the stored wish, and it
    // must come before update_run decides by it. The off branch leaves the flag alone and only
    // calls stop.
    app.contribute.running = true;
    controller_->update_run(app);
  } else {
    controller_->stop(app);
  }
}

// Taking the slot away leaves feed_dirty as it is, so a change marked meanwhile goes out once a
// slot is set again.
void Training::apply(const SetFeedSlot& c, const Needs& /*needs*/) { feed_slot_ = c.slot; }

void Training::stop_all(const Needs& needs) {
  // Unlike the switch's off, this calls stop only while the running setting is on.
  if (!needs.settings.contribute.running || !controller_) return;
  OpenDocument document(*this, needs);
  auto app = app_of(needs, document);
  controller_->stop(app);
}

void Training::handle(runtime::ui_event::Training& event, const Needs& needs) {
  auto taken = contribute::take_training_event(event);
  if (!taken) {
    base::log::debug(TRAINING_TARGET, "Training event without a training payload ignored");
    return;
  }
  // After the exit the event goes with its payload (a late run handle is killed as it goes).
  if (!controller_) return;
  OpenDocument document(*this, needs);
  auto app = app_of(needs, document);
  controller_->handle_event(app, std::move(*taken));
  settle_pending_follow(needs);
}

void Training::settle_pending_follow(const Needs& needs) {
  if (!awaiting_) return;
  // awaiting_ holds a value here, so a document without an id cannot match it. With "g7" awaited,
  // a document carrying "g7" starts the following, a parked "g7" keeps the wait, and a parked "g9"
  // ends it.
  if (needs.document.training_id == awaiting_) {
    awaiting_.reset();
    begin_following(needs);
    return;
  }
  const auto* waiting = needs.waiting_arrival();
  // The kind is tested before std::get, which throws when the variant holds another alternative.
  const bool still_waiting = waiting != nullptr &&
                             std::holds_alternative<files::incoming::Training>(*waiting) &&
                             std::get<files::incoming::Training>(*waiting).id == *awaiting_;
  if (!still_waiting) awaiting_.reset();  // cancelled, or another arrival took its place
}

void Training::begin_following(const Needs& needs) {
  // Runs after the arrival was applied, so main_line is that of the new game. The controller may
  // be gone by then, as settling does not check for it.
  if (controller_) controller_->begin_following(needs.game().main_line());
}

void Training::publish_feed(const Needs& needs) {
  if (!controller_ || !controller_->feed_dirty || !feed_slot_) return;
  const auto t = needs.now();
  const auto step = feed_publisher_.step(t, true, true);
  if (!step.publish) {
    // The mark stays: the publication goes out in the frame this repaint brings.
    if (step.repaint_after) needs.ask_repaint_at(t + *step.repaint_after);
    return;
  }
  OpenDocument document(*this, needs);
  auto app = app_of(needs, document);
  services::feed::Snapshot snapshot;
  snapshot.games = services::feed::feed_games(controller_->games());
  // Reads the games stored just above, so the order of these two assignments matters.
  snapshot.message =
      services::feed::empty_message(!snapshot.games.empty(), needs.settings.contribute.running);
  snapshot.status = controller_->status(app);
  services::feed::publish_snapshot(*feed_slot_, snapshot);
  // Takes the same instant that step judged, not a second reading of the clock.
  feed_publisher_.published(t);
  ++feed_publications_;
  controller_->feed_dirty = false;
}

std::string Training::status(const settings::Settings& settings,
                             const std::filesystem::path& data_root) const {
  if (!controller_) return {};
  // The status reads the contribute settings; the controller's ways in take them by reference.
  settings::ContributeSection contribute = settings.contribute;
  // The null document means the status must come from the settings, the paths and the controller
  // alone.
  const contribute::TrainingApp training{
      contribute, data_root, contribute::default_run_tools(settings.engine.executable), nullptr};
  return controller_->status(training);
}

}  // namespace tavro::app::training
