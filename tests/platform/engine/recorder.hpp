/*
 * Turns the lifecycle callbacks of a component into lines of a list owned by the test, so that
 * several Recorders sharing one list show the order of steps across objects.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/engine/engine.hpp"

namespace ms::test {

// A component that writes each lifecycle step it receives into a shared list,
// as "<object>:<step>".
class Recorder final : public engine::Component {
 public:
  // Only a reference is kept, so the list must outlive the component.
  explicit Recorder(std::vector<std::string>& out) : out_(out) {}
  std::function<void()> onFrameDo;
  std::function<void()> onCreateDo;

 private:
  void note(const std::string& step) { out_.push_back(gameObject().name() + ":" + step); }
  void onCreate() override {
    note("create");
    if (onCreateDo) onCreateDo();
  }
  void onEnable() override { note("enable"); }
  void onStart() override { note("start"); }
  // The step is noted before the hook runs, so it stays in the list ahead of whatever the hook
  // causes, even the destruction of this object.
  void onFrame() override {
    note("frame");
    if (onFrameDo) onFrameDo();
  }
  void onPress() override { note("press"); }
  void onAfterLoad(int index) override { note("loaded" + std::to_string(index)); }
  void onQuit() override { note("quit"); }
  void onDestroy() override { note("destroy"); }
  std::vector<std::string>& out_;
};

}  // namespace ms::test
