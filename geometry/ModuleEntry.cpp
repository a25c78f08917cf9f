// The library's module entry: it keeps no state, so every message the host sends is answered
// as done (0, the host's success code).

extern "C" int acrxEntryPoint(int message, void* appId);

extern "C" int acrxEntryPoint(int /*message*/, void* /*appId*/) { return 0; }
