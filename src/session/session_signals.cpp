#include "session/session_signals.h"

namespace session {

SessionSignals::SessionSignals(Session& session, QObject* parent) : QObject(parent), session_(session) {
    session_.AddObserver(*this);
}

SessionSignals::~SessionSignals() { session_.RemoveObserver(*this); }

void SessionSignals::SessionChanged(Change change) {
    emit changed(change);
    if (change == Change::Pass) emit passRun();
}

}  // namespace session
