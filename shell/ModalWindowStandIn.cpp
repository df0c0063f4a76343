// The stand-in modal window.
#include "shell/ModalWindowStandIn.h"

#include "engine/core/GameObject.h"

// Switches the window's own object on and off, with that object's active flag as the only state.
void ModalWindowStandIn::ShowModalWindow() { gameObject().SetActive(true); }
void ModalWindowStandIn::HideModalWindow() { gameObject().SetActive(false); }
bool ModalWindowStandIn::shown() const { return gameObject().activeSelf(); }
