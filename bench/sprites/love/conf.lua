-- The same window as sprites_bench: 1136 x 640, vsync off.
function love.conf(t)
  t.window.title = "sprites"
  t.window.width = 1136
  t.window.height = 640
  t.window.vsync = 0
  t.modules.audio = false
  t.modules.sound = false
  t.modules.joystick = false
  t.modules.physics = false
end
