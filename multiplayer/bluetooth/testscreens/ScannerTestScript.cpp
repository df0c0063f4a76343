// The Bluetooth scanner panel.
#include "multiplayer/bluetooth/testscreens/ScannerTestScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "multiplayer/bluetooth/testscreens/ScannedItemScript.h"

namespace {
// Alternates scanning and pausing on one countdown and keeps a row for each address heard.
// OnEnable initialises the radio, and Update idles until the ready callback has run. From then on
// _startScan says what the next expiry does: true starts a scan, false ends the running one.
// Reports go to OnAdvert, which updates a known row or makes a new one.
constexpr const char* kNotEnabled = "Bluetooth LE Not Enabled";
constexpr int kAllRecords = 255;
}  // namespace

void ScannerTestScript::OnEnable() {
  if (!plugin) return;
  ready_ = false;
  _startScan = true;
  _timeout = 0;
  engine::Handle<ScannerTestScript> self(this);
  plugin->Initialize(
      true, false,
      [self] {
        ScannerTestScript* s = self.get();
        if (!s) return;
        s->ready_ = true;
        // With the default times the first scan starts 0.5 seconds after this, stops about 10
        // seconds later and resumes after another 0.5.
        s->_timeout = s->_startScanDelay;
      },
      [self](const std::string& text) {
        ScannerTestScript* s = self.get();
        if (!s) return;
        s->plugin->Log("Error: " + text);
        if (text.find(kNotEnabled) != std::string::npos) s->plugin->BluetoothEnable(true);
      });
}

void ScannerTestScript::OnDisable() {
  // _startScan is false only while a scan runs, so a pause needs no stop.
  if (plugin && !_startScan) plugin->StopScan();
  ready_ = false;
}

void ScannerTestScript::Update() {
  if (!ready_ || !plugin) return;
  _timeout -= static_cast<float>(runtime().time().deltaTime);
  if (_timeout > 0) return;
  if (_startScan) {
    _startScan = false;
    _timeout = _startScanTimeout;
    engine::Handle<ScannerTestScript> self(this);
    plugin->ScanForPeripheralsWithServices(
        {}, nullptr,
        [self](const std::string& address, const std::string& name, int rssi, const platform::ble::Bytes&) {
          if (ScannerTestScript* s = self.get()) s->OnAdvert(address, name, rssi);
        },
        true, true, kAllRecords);
  } else {
    plugin->StopScan();
    _startScan = true;
    _timeout = _startScanDelay;
  }
}

void ScannerTestScript::OnAdvert(const std::string& address, const std::string& name, int rssi) {
  engine::Logger& log = runtime().log();
  log.Log("item scanned: " + address);
  const std::string strength = std::to_string(rssi);
  // The map outlives hiding the panel, so an address heard before gets its strength refreshed, not
  // a second row.
  if (auto it = _scannedItems.find(address); it != _scannedItems.end()) {
    if (engine::Handle<ScannedItemScript>(it->second) && it->second->TextRSSIValue) it->second->TextRSSIValue->text = strength;
    log.Log("already in list " + strength);
    return;
  }
  log.Log("item new: " + address);
  if (!rowTemplate) return;
  ScannedItemScript* row = rowTemplate(rows ? *rows : gameObject());
  // Nothing is recorded for a row that could not be made, so the next report from that address
  // tries again.
  if (!row) return;
  log.Log("item created: " + address);
  if (row->TextAddressValue) row->TextAddressValue->text = address;
  if (row->TextNameValue) row->TextNameValue->text = name;
  if (row->TextRSSIValue) row->TextRSSIValue->text = strength;
  log.Log("item set: " + address);
  _scannedItems[address] = row;
}
