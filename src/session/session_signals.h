#pragma once

#include <QObject>

#include "session/session.h"

namespace session {

// The session's changes as Qt signals, for the windows; the session itself stays Qt-free.
class SessionSignals : public QObject, public Observer {
    Q_OBJECT
public:
    explicit SessionSignals(Session& session, QObject* parent = nullptr);
    ~SessionSignals() override;

    Session& session() const { return session_; }

    void SessionChanged(Change change) override;

signals:
    void changed(session::Change change);
    // A pass ran: the band, the view or what it shows may be new.
    void passRun();

private:
    Session& session_;
};

}  // namespace session
