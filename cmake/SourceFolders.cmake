# The top-level source folders, lowest first: a folder includes only folders before it.
# The build (CMakeLists.txt) and the include check (CheckIncludeOrder.cmake) both read this list.
#   engine  the platform layer, knows nothing of the game
#   base    the shared library every subsystem uses (JSON, enums, utils, constants, geometry)
#   core    the game's services, saves, configs and start-up
#   ui      the UI framework and the screens of core
#   config .. shop   the subsystems, each on top of the ones before it
#   game    the composition root, the only folder that knows every subsystem
#   app     the executable
set(CAMPFIRE_FOLDER_ORDER
  engine base core ui config world units survivors crafting progression pickaxe shop game app)

# Built by their own CMake targets rather than into the game library.
set(CAMPFIRE_OWN_TARGET_FOLDERS engine game app)

# Top-level folders that hold code but are not source folders of the game.
set(CAMPFIRE_OTHER_FOLDERS tests bench tools scripts content cmake build)
