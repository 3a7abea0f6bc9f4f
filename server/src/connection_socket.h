#pragma once

#include <string>

// cpp-httplib hides a connection's socket from request handlers. Faults that must
// act below HTTP (close without answering, send a cut-off body) find it by the
// connection's two port numbers among the process's open sockets.
namespace connection {

// -1 when no open socket has these local and remote ports.
int findSocket(int localPort, int remotePort);

// Sends raw bytes; false when the peer is gone.
bool sendAll(int socket, const std::string &bytes);

// Ends the connection in both directions; the worker that owns the socket then
// fails to write its answer and closes it.
void shutDown(int socket);

} // namespace connection
