// The developer panel that lists the Bluetooth LE devices it hears.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "platform/ble/IBlePlugin.h"

class ScannedItemScript;

// Runs the radio as a central only and lists every advertiser it hears, one row per address
// (copied from the row template under this panel), with its name and signal strength, which later
// reports keep current. Scans of _startScanTimeout alternate with pauses of _startScanDelay, from
// _startScanDelay after the radio is ready. A radio that is switched off is asked to switch on.
// Hiding the panel stops the scan; showing it again starts over.
class ScannerTestScript : public engine::Component {
 public:
  platform::ble::IBlePlugin* plugin = nullptr;
  // Copies the row template under `parent`.
  std::function<ScannedItemScript*(engine::GameObject& parent)> rowTemplate;
  engine::GameObject* rows = nullptr;

  float _timeout = 0;
  float _startScanTimeout = 10;
  float _startScanDelay = 0.5f;
  bool _startScan = true;

  const std::map<std::string, ScannedItemScript*>& scannedItems() const { return _scannedItems; }
  bool scanning() const { return !_startScan; }

  std::string TypeName() const override { return "ScannerTestScript"; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnAdvert(const std::string& address, const std::string& name, int rssi);

  std::map<std::string, ScannedItemScript*> _scannedItems;
  bool ready_ = false;
};
