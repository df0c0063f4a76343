// The runtime: object registry, lifecycle calls and the frame order.
#include "engine/core/Runtime.h"

#include <algorithm>
#include <atomic>
#include <bit>

#include "engine/core/Component.h"
#include "engine/storage/MemoryPreferences.h"

namespace engine {

namespace {
std::unique_ptr<TimeSource> OrManual(std::unique_ptr<TimeSource> s) {
  return s ? std::move(s) : std::make_unique<ManualTimeSource>();
}
}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : timeSource_(OrManual(std::move(options.timeSource))),
      deviceClock_(*timeSource_),
      monotonic_(*timeSource_),
      scheduler_(frame_, log_),
      random_(options.seed),
      preferences_(options.preferences ? std::move(options.preferences) : std::make_unique<MemoryPreferences>()),
      dataDir_(std::move(options.dataDir)),
      assetDir_(std::move(options.assetDir)),
      scenes_(*this) {}

Runtime::~Runtime() {
  DestroyAllObjects();
  moduleSlots_.clear();
  modules_.clear();
  while (!moduleOrder_.empty()) moduleOrder_.pop_back();
}

std::size_t Runtime::NextModuleSlot() {
  static std::atomic<std::size_t> next{0};
  return next.fetch_add(1);
}

void Runtime::RememberModule(std::size_t slot, void* module) {
  if (slot >= moduleSlots_.size()) moduleSlots_.resize(slot + 1, nullptr);
  moduleSlots_[slot] = module;
}

void Runtime::DestroyAllObjects() {
  for (auto& go : objects_)
    if (!go->transform().parent()) {
      MarkDestroy(*go);
      destroyObjects_.push_back(go.get());
    }
  ApplyDestroys();
}

void Runtime::Step(double dt) {
  if (dt < 0) dt = 0;
  timeSource_->OnFrame(dt);
  deviceClock_.Refresh();
  monotonic_.Refresh();
  frame_.unscaledDeltaTime = dt;
  frame_.deltaTime = dt * frame_.timeScale;
  frame_.unscaledTime += dt;
  frame_.time += frame_.deltaTime;
  frame_.realtimeSinceStartup += dt;
  ++frame_.frameCount;
  // A rest counts calls that all see the same step, of walks that no other walk encloses.
  if (!resters_.empty() && (inStep_ || walk_ || std::bit_cast<std::uint64_t>(frame_.deltaTime) !=
                                                    std::bit_cast<std::uint64_t>(lastDeltaTime_)))
    ResumeAll();
  lastDeltaTime_ = frame_.deltaTime;
  inStep_ = true;

  mainThread_.Drain(log_);
  inputStep.Raise();
  RunStarts();
  RunUpdates(false);
  scheduler_.RunTimed();
  tweenStep.Raise();
  RunUpdates(true);
  scheduler_.RunEndOfFrame();
  ApplyDestroys();
  scenes_.ApplyPending();
  ApplyDestroys();
  renderStep.Raise();
  preferences_->FlushIfDue();
  inStep_ = false;
}

GameObject* Runtime::CreateGameObject(std::string name, GameObject* parent) {
  Scene* scene = parent ? parent->scene() : buildingScene_ ? buildingScene_ : scenes_.GetActiveScene();
  if (!scene) scene = &scenes_.keptScene();
  auto owned = std::make_unique<GameObject>(*this, std::move(name), scene);
  GameObject* go = owned.get();
  objects_.push_back(std::move(owned));
  if (parent) {
    go->transform_.parent_ = &parent->transform();
    parent->transform().children_.push_back(&go->transform_);
    go->SetActiveInHierarchy(parent->activeInHierarchy());
  } else {
    scene->roots_.push_back(go);
  }
  return go;
}

void Runtime::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  GameObject* root = &object->transform().root()->gameObject();
  Scene& kept = scenes_.keptScene();
  if (root->scene_ == &kept) return;
  root->transform_.Detach();
  kept.roots_.push_back(root);
  std::vector<Transform*> stack{&root->transform_};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    t->owner_.scene_ = &kept;
    for (Transform* c : t->children_) stack.push_back(c);
  }
}

GameObject* Runtime::Find(std::string_view name) const {
  for (auto& go : objects_)
    if (Findable(*go, false) && go->name() == name) return go.get();
  return nullptr;
}

GameObject* Runtime::FindWithTag(std::string_view tag) const {
  for (auto& go : objects_)
    if (Findable(*go, false) && go->tag() == tag) return go.get();
  return nullptr;
}

std::vector<GameObject*> Runtime::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (auto& go : objects_)
    if (Findable(*go, false) && go->tag() == tag) out.push_back(go.get());
  return out;
}

void Runtime::RegisterPrefab(const std::string& path, PrefabFactory factory) { prefabs_[path] = std::move(factory); }

bool Runtime::HasPrefab(const std::string& path) const { return prefabs_.contains(path); }

GameObject* Runtime::Instantiate(const std::string& path, GameObject* parent, std::optional<Vec3> position,
                                 std::string name) {
  auto it = prefabs_.find(path);
  if (it == prefabs_.end()) {
    log_.Error("Prefab not found: " + path);
    return nullptr;
  }
  GameObject* root = nullptr;
  {
    ConstructionScope scope(*this);
    try {
      root = it->second(*this, parent);
    } catch (const std::exception& e) {
      log_.Error("Exception while instantiating " + path + ": " + e.what());
    }
    if (root) {
      if (position) root->transform().SetPosition(*position);
      if (!name.empty()) root->SetName(std::move(name));
    }
  }
  return root;
}

void Runtime::Destroy(Object* object, double delay) {
  if (!object || object->IsDestroyRequested()) return;
  if (delay > 0) {
    Handle<Object> handle(object);
    scheduler_.After(delay, [this, handle] {
      if (Object* o = handle.get()) Destroy(o, 0);
    });
    return;
  }
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    MarkDestroy(*go);
    destroyObjects_.push_back(go);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    c->destroyRequested_ = true;
    c->run_.destroying = true;
    EndRest(*c);
    destroyComponents_.push_back(c);
  }
}

void Runtime::MarkDestroy(GameObject& go) {
  go.destroyRequested_ = true;
  for (auto& c : go.components_) {
    c->destroyRequested_ = true;
    c->run_.destroying = true;
    EndRest(*c);
  }
  for (Transform* child : go.transform().children()) MarkDestroy(child->gameObject());
}

void Runtime::SetApplicationFocus(bool focused) {
  for (auto& go : objects_) {
    if (!Findable(*go, false)) continue;
    for (auto& c : go->components_)
      if (c->isActiveAndEnabled()) SafeCall(*c, "OnApplicationFocus", [&] { c->OnApplicationFocus(focused); });
  }
}

void Runtime::FreeMemory() {
  log_.Log("Free memory");
  freeMemory.Raise();
}

void Runtime::ReportException(Component& c, const char* what, const char* message) {
  log_.Error("Exception in " + c.name() + " (" + c.TypeName() + ")." + what + ": " + message);
}

// ---- lifecycle ----

void Runtime::OnComponentAttached(Component& c) {
  Transform::NoteChange(c.gameObject().transform());
  if (constructionDepth_ > 0) {
    constructed_.push_back(&c);
    return;
  }
  if (c.gameObject().activeInHierarchy()) Wake(c);
}

void Runtime::EndConstruction() {
  if (--constructionDepth_ > 0) return;
  std::vector<Component*> batch;
  batch.swap(constructed_);
  for (Component* c : batch) {
    if (c->injected_ || c->IsDestroyRequested()) continue;
    c->injected_ = true;
    Scene* scene = c->gameObject().scene();
    Injector& injector = scene ? scene->container() : injector_;
    SafeCall(*c, "Inject", [&] { c->Inject(injector); });
  }
  for (Component* c : batch)
    if (!c->IsDestroyRequested() && c->gameObject().activeInHierarchy()) Wake(*c);
  // The batch's room serves the next one (a prefab is made every few frames of a battle).
  if (constructed_.empty() && constructed_.capacity() < batch.capacity()) {
    batch.clear();
    constructed_.swap(batch);
  }
}

void Runtime::Wake(Component& c) {
  if (c.awoken_ || c.IsDestroyRequested()) return;
  c.awoken_ = true;
  auto known = noUpdateClasses_.find(&typeid(c));
  const unsigned char none = known == noUpdateClasses_.end() ? 0 : known->second;
  c.wantsUpdate_ = !(none & 1);
  c.wantsLateUpdate_ = !(none & 2);
  c.wakeSerial_ = nextWakeSerial_++;
  SafeCall(c, "Awake", [&] { c.Awake(); });
  if (c.IsDestroyRequested()) return;
  if (c.run_.enabled && c.gameObject().activeInHierarchy()) EnableCall(c);
}

void Runtime::EnableCall(Component& c) {
  if (c.enableCalled_) return;
  c.enableCalled_ = true;
  List(c);
  SafeCall(c, "OnEnable", [&] { c.OnEnable(); });
  if (!c.run_.started && !c.startQueued_) {
    c.startQueued_ = true;
    c.startSlot_ = startQueue_.size();
    startQueue_.push_back(&c);
  }
}

void Runtime::DisableCall(Component& c) {
  if (!c.enableCalled_) return;
  c.enableCalled_ = false;
  EndRest(c);
  Unlist(c);
  SafeCall(c, "OnDisable", [&] { c.OnDisable(); });
  c.enableSubscriptions_.clear();
  c.StopAllCoroutines();
}

void Runtime::SetComponentEnabled(Component& c, bool enabled) {
  if (c.run_.enabled == enabled) return;
  c.run_.enabled = enabled;
  Transform::NoteChange(c.gameObject().transform());
  if (!c.awoken_ || c.IsDestroyRequested()) return;
  if (!c.gameObject().activeInHierarchy()) return;
  if (enabled)
    EnableCall(c);
  else
    DisableCall(c);
}

void Runtime::OnActiveChanged(GameObject& top) {
  Transform::NoteChange(top.transform());
  // An object without children (most switches turn a single view on or off) needs no lists.
  if (top.transform().children().empty()) {
    Transform* p = top.transform().parent();
    const bool now = top.activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
    if (now == top.activeInHierarchy_) return;
    top.SetActiveInHierarchy(now);
    if (now)
      CallTurnedOn(top);
    else
      CallTurnedOff(top);
    return;
  }
  // Recompute active-in-hierarchy down the subtree, then call the components whose state changed:
  // disables first (parents before children), then wakes and enables.
  std::vector<GameObject*> turnedOn, turnedOff;
  std::vector<GameObject*> stack{&top};
  while (!stack.empty()) {
    GameObject* go = stack.back();
    stack.pop_back();
    Transform* p = go->transform().parent();
    bool now = go->activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
    if (now != go->activeInHierarchy_) {
      go->SetActiveInHierarchy(now);
      (now ? turnedOn : turnedOff).push_back(go);
    }
    auto& kids = go->transform().children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(&(*it)->gameObject());
  }
  for (GameObject* go : turnedOff) CallTurnedOff(*go);
  for (GameObject* go : turnedOn) CallTurnedOn(*go);
}

void Runtime::CallTurnedOff(GameObject& go) {
  for (std::size_t i = 0; i < go.components_.size(); ++i) DisableCall(*go.components_[i]);
}

void Runtime::CallTurnedOn(GameObject& go) {
  if (go.IsDestroyRequested()) return;
  for (std::size_t i = 0; i < go.components_.size(); ++i) {
    Component& c = *go.components_[i];
    if (c.IsDestroyRequested()) continue;
    if (constructionDepth_ > 0 && !c.injected_) continue;  // woken when the construction ends
    if (!c.awoken_)
      Wake(c);
    else if (c.run_.enabled && go.activeInHierarchy_)
      EnableCall(c);
  }
}

void Runtime::RunStarts() {
  if (startQueue_.empty()) return;
  std::vector<Component*> queue;
  queue.swap(startQueue_);
  for (Component* c : queue) {
    if (!c) continue;
    c->startQueued_ = false;
    if (c->run_.started || c->IsDestroyRequested()) continue;
    if (!c->isActiveAndEnabled()) continue;  // queued again when enabled
    c->run_.started = true;
    SafeCall(*c, "Start", [&] { c->Start(); });
  }
  // The queue's room serves the next frame's starts.
  if (startQueue_.empty() && startQueue_.capacity() < queue.capacity()) {
    queue.clear();
    startQueue_.swap(queue);
  }
}

void Runtime::RunUpdates(bool late) {
  if (late)
    Walk<true>();
  else
    Walk<false>();
}

template <bool Late>
void Runtime::Walk() {
  std::vector<Component*>& list = Late ? lateList_ : updateList_;
  // Those woken during the walk wait for the next frame.
  if constexpr (!Late) ++updateWalks_;
  UpdateWalk walk{&list, 0, list.size(), 0, nextWakeSerial_, walk_, false};
  walk_ = &walk;
  // Only Insert moves entries while a walk is under way (the rest leave holes), and it tells the
  // walk so: the walk takes up its place again then, and otherwise runs on copies of it. It reads
  // one word of each component itself (not its object).
  Component* const* entries = list.data();
  std::size_t stop = walk.end;
  for (std::size_t i = 0; i < stop; ++i) {
    Component* c = entries[i];
    if (!c || !c->Runs()) continue;
    walk.index = i;
    walk.current = c->wakeSerial_;
    // A default call takes its component out of the list (ForgetClassUpdates).
    if constexpr (Late)
      SafeCall(*c, "LateUpdate", [&] { c->LateUpdate(); });
    else
      SafeCall(*c, "Update", [&] { c->Update(); });
    if (walk.moved) {
      walk.moved = false;
      i = walk.index;
      entries = list.data();
      stop = std::min(walk.end, list.size());
    }
  }
  walk_ = walk.outer;
}

void Runtime::ForgetClassUpdates(Component& c, bool late) {
  noUpdateClasses_[&typeid(c)] |= late ? 2 : 1;
  // Only c leaves now, as a hole (the list may be walked right now, so no entry moves). The other
  // objects of its class each leave when their own default call runs, which does nothing else, so
  // the frame calls what it always called; hunting for them through the whole list would cost the
  // first frame a pass for every such class.
  (late ? c.wantsLateUpdate_ : c.wantsUpdate_) = false;
  int& slot = late ? c.lateSlot_ : c.updateSlot_;
  if (slot < 0) return;
  (late ? lateList_ : updateList_)[static_cast<std::size_t>(slot)] = nullptr;
  slot = -1;
  hasHoles_ = true;
}

bool Runtime::KnownApart(const std::type_info& type, std::size_t slot) const {
  auto it = apart_.find(&type);
  return it != apart_.end() && slot < it->second.size() && it->second[slot];
}

void Runtime::NoteApart(const std::type_info& type, std::size_t slot) {
  std::vector<bool>& row = apart_[&type];
  if (slot >= row.size()) row.resize(slot + 1, false);
  row[slot] = true;
}

void Runtime::List(Component& c) {
  if (c.wantsUpdate_ && !c.restingUpdates_ && c.updateSlot_ < 0) Insert(updateList_, c, &Component::updateSlot_);
  if (c.wantsLateUpdate_ && c.lateSlot_ < 0) Insert(lateList_, c, &Component::lateSlot_);
}

void Runtime::Unlist(Component& c) {
  if (c.updateSlot_ >= 0) {
    updateList_[static_cast<std::size_t>(c.updateSlot_)] = nullptr;
    c.updateSlot_ = -1;
    hasHoles_ = true;
  }
  if (c.lateSlot_ >= 0) {
    lateList_[static_cast<std::size_t>(c.lateSlot_)] = nullptr;
    c.lateSlot_ = -1;
    hasHoles_ = true;
  }
}

void Runtime::Rest(Component& c) {
  // Only from c's own call in a walk of the Update list that no other walk encloses: the count of
  // missed calls then begins right after a call that ran.
  if (c.restingUpdates_ || c.updateSlot_ < 0 || !c.Runs() || !walk_ || walk_->outer || walk_->list != &updateList_ ||
      walk_->current != c.wakeSerial_)
    return;
  c.restingUpdates_ = true;
  c.restFrom_ = updateWalks_;
  resters_.push_back(&c);
  updateList_[static_cast<std::size_t>(c.updateSlot_)] = nullptr;
  c.updateSlot_ = -1;
  hasHoles_ = true;
}

void Runtime::EndRest(Component& c) {
  if (!c.restingUpdates_) return;
  c.restMissed_ += WalksPassed(c) - c.restFrom_;
  c.restingUpdates_ = false;
  std::erase(resters_, &c);
}

void Runtime::Resume(Component& c) {
  if (!c.restingUpdates_) return;
  EndRest(c);
  // Back at its place: a walk under way calls it exactly when it has not passed that place yet.
  List(c);
}

void Runtime::ResumeAll() {
  for (Component* c : std::vector<Component*>(resters_)) Resume(*c);
}

std::uint64_t Runtime::WalksPassed(const Component& c) const {
  // A walk of the Update list enclosed in another has no rests to count (they ended when it began).
  const bool ahead = walk_ && walk_->list == &updateList_ && c.wakeSerial_ > walk_->current;
  return updateWalks_ - (ahead ? 1 : 0);
}

std::uint64_t Runtime::TakeMissed(const Component& c) const {
  std::uint64_t missed = std::exchange(c.restMissed_, 0);
  if (c.restingUpdates_) {
    const std::uint64_t passed = WalksPassed(c);
    missed += passed - c.restFrom_;
    c.restFrom_ = passed;
  }
  return missed;
}

void Runtime::Insert(std::vector<Component*>& list, Component& c, int Component::*slot) {
  // Right after the last listed component that woke earlier: one that woke last (the usual
  // case) goes to the end and nothing moves. Only holes lie between there and the next listed
  // one, so any place up to it keeps the order; a walk under way picks the one that calls c this
  // frame exactly when it woke after the component being called and before the walk began.
  // The listed components are in waking order: halve the range, stepping over holes (the list is
  // compacted every frame, so they are few).
  std::size_t lo = 0, hi = list.size();  // listed ones before lo woke earlier, from hi on later
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    std::size_t m = mid;
    while (m < hi && !list[m]) ++m;
    if (m < hi && list[m]->wakeSerial_ < c.wakeSerial_)
      lo = m + 1;
    else
      hi = mid;
  }
  std::size_t at = lo;
  while (at > 0 && !list[at - 1]) --at;
  std::size_t last = at;  // the last place that keeps the order
  while (last < list.size() && !list[last]) ++last;
  for (UpdateWalk* w = walk_; w; w = w->outer) {
    if (w->list != &list) continue;
    if (c.wakeSerial_ >= w->endSerial)
      at = std::max(at, std::min(w->end, last));
    else if (c.wakeSerial_ > w->current && at <= w->index)
      at = std::min(w->index + 1, last);
  }
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), &c);
  for (std::size_t i = at; i < list.size(); ++i)
    if (list[i]) list[i]->*slot = static_cast<int>(i);
  for (UpdateWalk* w = walk_; w; w = w->outer) {
    if (w->list != &list) continue;
    w->moved = true;
    if (at <= w->index) {
      ++w->index;
      ++w->end;
    } else if (c.wakeSerial_ < w->endSerial) {
      ++w->end;
    }
  }
}

void Runtime::DestroyComponentNow(Component& c) {
  DisableCall(c);
  if (c.awoken_) SafeCall(c, "OnDestroy", [&] { c.OnDestroy(); });
  c.StopAllCoroutines();
  c.CancelInvoke();
  c.subscriptions_.clear();
  c.enableSubscriptions_.clear();
  // OnDestroy may have enabled it again, which lists it: a component about to be freed must leave.
  c.wantsUpdate_ = c.wantsLateUpdate_ = false;
  Unlist(c);
  // The queue only grows until it is taken whole, so a queued component is at its slot or was
  // taken (a scene destroyed before its first frame must not cost a search per component).
  if (c.startQueued_ && c.startSlot_ < startQueue_.size() && startQueue_[c.startSlot_] == &c)
    startQueue_[c.startSlot_] = nullptr;
  std::erase(constructed_, &c);
}

void Runtime::DestroyNow(GameObject& go) {
  // The registry entry is freed after the whole batch, so handles read null only then.
  if (!go.dead_) ++dying_;
  go.dead_ = true;
  for (auto& c : go.components_) DisableCall(*c);
  for (auto& c : go.components_) DestroyComponentNow(*c);
  auto children = go.transform().children();
  for (Transform* child : children) DestroyNow(child->gameObject());
}

void Runtime::ApplyDestroys() {
  // Most frames have nothing to destroy and no hole to close.
  if (destroyObjects_.empty() && destroyComponents_.empty() && !hasHoles_) return;
  ApplyPendingDestroys();
}

void Runtime::ApplyPendingDestroys() {
  for (int guard = 0; guard < 64 && (!destroyObjects_.empty() || !destroyComponents_.empty()); ++guard) {
    auto objects = std::move(destroyObjects_);
    destroyObjects_.clear();
    auto components = std::move(destroyComponents_);
    destroyComponents_.clear();

    for (Component* c : components) Transform::NoteChange(c->gameObject_->transform());
    for (Component* c : components) {
      if (c->gameObject_->IsDestroyRequested()) continue;  // goes with its object
      DestroyComponentNow(*c);
    }
    // Only the topmost requested objects; their subtrees go with them.
    std::vector<GameObject*> tops;
    for (GameObject* go : objects) {
      if (go->dead_) continue;
      Transform* p = go->transform().parent();
      bool parentGoing = p && p->gameObject().IsDestroyRequested() &&
                         std::find(objects.begin(), objects.end(), &p->gameObject()) != objects.end();
      if (!parentGoing && std::find(tops.begin(), tops.end(), go) == tops.end()) tops.push_back(go);
    }
    for (GameObject* go : tops) DestroyNow(*go);

    for (Component* c : components) Transform::NoteChange(c->gameObject_->transform());
    for (Component* c : components) {
      if (c->gameObject_->IsDestroyRequested()) continue;
      GameObject* owner = c->gameObject_;
      std::erase_if(owner->components_, [c](const auto& p) { return p.get() == c; });  // frees c
      owner->ForgetLookups();
    }
    if (!tops.empty()) {
      for (GameObject* go : tops) go->transform_.Detach();
      // The dead are counted: they are looked for from the newest object on (a battle's short-lived
      // objects are the newest), back to the oldest of them.
      auto from = objects_.end();
      for (std::size_t left = std::exchange(dying_, 0); left > 0 && from != objects_.begin();)
        if ((*--from)->dead_) --left;
      objects_.erase(std::remove_if(from, objects_.end(), [](const auto& p) { return p->dead_; }), objects_.end());
    }
  }
  if (hasHoles_ && !walk_) {
    Compact(updateList_, &Component::updateSlot_);
    Compact(lateList_, &Component::lateSlot_);
    hasHoles_ = false;
  }
}

void Runtime::Compact(std::vector<Component*>& list, int Component::*slot) {
  std::erase(list, nullptr);
  for (std::size_t i = 0; i < list.size(); ++i) list[i]->*slot = static_cast<int>(i);
}

void Runtime::DestroySceneObjects(Scene& scene) {
  for (GameObject* root : std::vector<GameObject*>(scene.roots_)) {
    if (!root->IsDestroyRequested()) {
      MarkDestroy(*root);
      destroyObjects_.push_back(root);
    } else {
      destroyObjects_.push_back(root);
    }
  }
  ApplyDestroys();
}

}  // namespace engine
