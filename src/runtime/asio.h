#pragma once
// runtime/asio.h: the runtime's Asio context, for timers, sockets and child-process
// descriptors. Include only where Asio is used.
#include <boost/asio/io_context.hpp>

#include "runtime/runtime.h"

namespace tavro::runtime {
// The context the worker threads run; its handlers run on "tavro-io" threads.
boost::asio::io_context& io_context(BackgroundRuntime& runtime);
}  // namespace tavro::runtime
