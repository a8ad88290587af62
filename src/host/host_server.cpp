#include <httplib.h>

#include <thread>

#include "engine/io/clock.h"
#include "host/local_host.h"

namespace tessara {

struct HostServer::Threads {
  httplib::Server server;
  std::jthread listener;
};

HostServer::HostServer(const LocalHost& host) : threads_(std::make_unique<Threads>()) {
  httplib::Server& server = threads_->server;
  server.new_task_queue = [] { return new httplib::ThreadPool(3); };
  // An idle connection would hold one of the threads, and delay the stop.
  server.set_keep_alive_max_count(1);
  server.Get(".*", [&host](const httplib::Request& request, httplib::Response& response) {
    WebResponse answer = host.answer(request.target, Clock().utcNow());
    response.status = answer.status;
    for (const auto& [name, value] : answer.headers) response.set_header(name, value);
    response.body = std::move(answer.body);
  });
  const int port = server.bind_to_any_port("127.0.0.1");
  if (port < 0) throw std::runtime_error("cannot start the local web host");
  address_ = "http://127.0.0.1:" + std::to_string(port);
  threads_->listener = std::jthread([&server] { server.listen_after_bind(); });
  // A stop that came before the listening began would be lost.
  while (!server.is_running()) std::this_thread::yield();
}

HostServer::~HostServer() { threads_->server.stop(); }

}  // namespace tessara
