# Assets that are made from their sources: the baked pictures.

add_custom_target(pictures)
