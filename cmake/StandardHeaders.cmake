# The standard headers that the engine's headers bring into nearly every file. A target of many
# files precompiles them once (target_precompile_headers) instead of parsing them in each file.
set(CAKESHOP_STANDARD_HEADERS
    <algorithm> <chrono> <cmath> <deque> <filesystem> <fstream> <functional> <map> <memory> <mutex>
    <optional> <span> <string> <thread> <unordered_map> <unordered_set> <vector>)
